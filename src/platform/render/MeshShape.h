#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class MeshKind : uint8_t { Box, Ramp, Cylinder, Sphere, Capsule, Plane, Quad };

/// Parses a mesh kind name ("box", "ramp", "wedge", ...); nothing for an unknown name.
std::optional<MeshKind> meshKindFromName(std::string_view name);
/// The content name of a mesh kind.
const char* meshKindName(MeshKind kind);

/// A primitive and its dimensions in metres, centred on the origin:
/// box/ramp: extents x, y, z; cylinder: diameter x and z, height y; sphere: diameter x, y, z;
/// capsule: diameter x, total height y; plane: x by z (normal +y); quad: x by y (facing -z).
struct MeshShape {
  MeshKind kind = MeshKind::Box;
  glm::vec3 size{1.0f};

  bool operator==(const MeshShape&) const = default;
};

/// A shape reduced to a shared unit mesh plus the scale that restores its size, so that
/// differently sized boxes share one mesh (and one instanced draw).
struct CanonicalShape {
  MeshShape unit;
  glm::vec3 scale{1.0f};
};

/// Maps a shape onto its shared unit mesh. Capsules keep their height-to-diameter ratio
/// (rounded to 1/20) in the unit mesh, since their caps must not stretch.
CanonicalShape canonicalShape(const MeshShape& shape);

/// A key that identifies a unit shape for mesh caching.
uint64_t meshKey(const MeshShape& unit);

}  // namespace engine
