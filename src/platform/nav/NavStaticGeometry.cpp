/*
 * Adds boxes and triangle meshes, moved into world space, to the input of a navmesh build. Both
 * functions append to shared vertex and triangle arrays, so local indices are shifted by the
 * vertex count found on entry.
 */
#include "platform/nav/NavStaticGeometry.h"

#include <glm/vec4.hpp>

namespace engine::NavStaticGeometry {

namespace {

glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

}  // namespace

void appendBox(NavBuildInput& in, const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
               bool walkable) {
  const glm::vec3 h = size * 0.5f;
  const int base = static_cast<int>(in.verts.size());
  for (int i = 0; i < 8; ++i) {
    // Bit 0 of the index picks x, bit 1 z and bit 2 y, so corners 0 to 3 are the bottom and 4 to 7
    // the top; corner 5 is (+x, +y, -z).
    const glm::vec3 corner{(i & 1) ? h.x : -h.x, (i & 4) ? h.y : -h.y, (i & 2) ? h.z : -h.z};
    in.verts.push_back(transformPoint(toWorld, center + corner));
  }
  // Counter-clockwise seen from outside in a y-up frame; Recast reads slopes from the winding.
  static const int faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                   {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
  // An empty flag array stands for all walkable. The first unwalkable shape fills in ones for
  // earlier triangles: after one walkable box, 12 ones and then its own zeros.
  const bool fill = !in.walkable.empty() || !walkable;
  if (fill) in.walkable.resize(in.tris.size() / 3, 1);
  for (const auto& f : faces) {
    in.tris.insert(in.tris.end(), {base + f[0], base + f[1], base + f[2]});
    if (fill) in.walkable.push_back(walkable ? 1 : 0);
  }
}

void appendMesh(NavBuildInput& in, const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices,
                const std::vector<std::uint32_t>& indices, bool walkable) {
  const int base = static_cast<int>(in.verts.size());
  for (const auto& v : vertices) in.verts.push_back(transformPoint(toWorld, v));
  const bool fill = !in.walkable.empty() || !walkable;
  if (fill) in.walkable.resize(in.tris.size() / 3, 1);
  // One or two trailing indices are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // A triangle pointing outside the vertex list is skipped whole, before its flag is added, so
    // flags and triangles stay in step.
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
      continue;
    for (int k = 0; k < 3; ++k) in.tris.push_back(base + static_cast<int>(indices[i + k]));
    if (fill) in.walkable.push_back(walkable ? 1 : 0);
  }
}

}  // namespace engine::NavStaticGeometry
