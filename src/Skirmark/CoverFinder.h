#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace Skirmark {

/// Where to hide from a threat: samples points around a soldier, keeps those on the navmesh
/// whose crouched line of sight to the threat is blocked by level geometry close by, and picks
/// the nearest one that does not lead towards the threat.
struct CoverQuery {
  engine::Vec3 from{0.0f};
  /// The threat's eye point.
  engine::Vec3 threat{0.0f};
  float radius = 10.0f;
  int samples = 16;
  /// Layers that stop bullets and sight (level geometry).
  int blockMask = (1 << 0) | (1 << 10);
  /// Eye height of a crouching soldier.
  float crouchEye = 0.9f;
  /// The blocker must stand within this distance of the spot.
  float maxBlockerDistance = 3.0f;
};

/// The best cover spot, or nothing when no sampled point is covered.
std::optional<engine::Vec3> findCover(const CoverQuery& query);

/// `point` moved onto the navmesh, or unchanged when the scene has no navmesh; nothing when a
/// navmesh exists but has no point near.
std::optional<engine::Vec3> onNavMesh(const engine::Vec3& point, float maxDistance = 2.0f);

}  // namespace Skirmark
