#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/nav/NavTypes.h"

namespace engine {

/// Appends collider shapes to a navmesh input as triangles in world space, so the source of
/// static colliders (physics or content) only has to walk its list.
namespace NavStaticGeometry {

/// A box of full extents `size` around `center`, in the frame `toWorld`.
void appendBox(NavBuildInput& in, const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
               bool walkable = true);
/// A triangle mesh (three indices per triangle) in the frame `toWorld`; out-of-range indices
/// drop their triangle.
void appendMesh(NavBuildInput& in, const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices,
                const std::vector<std::uint32_t>& indices, bool walkable = true);

}  // namespace NavStaticGeometry
}  // namespace engine
