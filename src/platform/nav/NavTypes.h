#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// Outcome of a path request, in the order a caller usually tests them.
enum class NavPathStatus { Complete, Partial, Invalid };

/// Agent and voxel settings of one navmesh build. Sizes in metres, slope in degrees.
struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  /// Tile edge in metres; a level smaller than one tile builds as a single tile.
  float tileSize = 32.0f;
  /// Smallest island kept, in square metres.
  float minRegionArea = 2.0f;

  /// Empty when every value can be built, else a message naming the first bad field.
  std::string validate() const;
};

/// An off-mesh link as content declares it. `userId` is handed back to gameplay to find the
/// object that declared the link.
struct NavLinkDef {
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
  float radius = 0.5f;
  bool bidirectional = true;
  std::uint32_t userId = 0;
};

/// Static geometry and links of one scene: a triangle soup with a walkable flag per triangle
/// (empty flags: every triangle may be walked on when its slope allows it).
struct NavBuildInput {
  std::vector<glm::vec3> verts;
  std::vector<int> tris;
  std::vector<std::uint8_t> walkable;
  std::vector<NavLinkDef> links;
  NavBuildSettings settings;

  /// Empty when the input is consistent, else a message naming what is wrong.
  std::string validate() const;
};

/// A path from a query: its status and the corner points to walk through, start and end included.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;
};

/// A point found on the navmesh by sampling.
struct NavHit {
  glm::vec3 position{0.0f};
  float distance = 0.0f;
};

}  // namespace engine
