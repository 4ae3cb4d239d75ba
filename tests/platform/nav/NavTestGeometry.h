#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace engine::navtest {

/// Appends an axis-aligned floor rectangle at height y.
inline void addFloor(NavBuildInput& in, float x0, float z0, float x1, float z1, float y = 0.0f) {
  const int b = static_cast<int>(in.verts.size());
  in.verts.insert(in.verts.end(), {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}});
  in.tris.insert(in.tris.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
  in.walkable.insert(in.walkable.end(), {1, 1});
}

/// Appends a solid box standing on y = 0 whose faces are not walkable.
inline void addBox(NavBuildInput& in, float cx, float cz, float hx, float hz, float height) {
  const int b = static_cast<int>(in.verts.size());
  for (int i = 0; i < 8; ++i)
    in.verts.push_back({cx + ((i & 1) ? hx : -hx), (i & 4) ? height : 0.0f, cz + ((i & 2) ? hz : -hz)});
  const int faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                            {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
  for (const auto& f : faces) in.tris.insert(in.tris.end(), {b + f[0], b + f[1], b + f[2]});
  in.walkable.insert(in.walkable.end(), 12, 0);
}

/// Two floors, x in [-6, 5] and [8, 12], separated by a 3 m gap, optionally joined by a link.
inline NavBuildInput gapScene(bool withLink) {
  NavBuildInput in;
  addFloor(in, -6, -5, 5, 5);
  addFloor(in, 8, -5, 12, 5);
  if (withLink) in.links.push_back({{4.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, 0.5f, false, 7});
  return in;
}

inline std::unique_ptr<NavMesh> buildMesh(const NavBuildInput& in) {
  NavMeshBuilder builder;
  auto r = builder.build(in);
  EXPECT_TRUE(r.error.empty()) << r.error;
  std::string error;
  auto mesh = NavMesh::create(r.data, &error);
  EXPECT_TRUE(mesh) << error;
  return mesh;
}

/// Steps `crowd` at 60 Hz for up to `seconds` or until `done` holds.
template <class Pred> bool stepUntil(NavCrowd& crowd, float seconds, Pred done) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
    crowd.update(1.0f / 60.0f);
    if (done()) return true;
  }
  return false;
}

inline void stepFor(NavCrowd& crowd, float seconds) {
  stepUntil(crowd, seconds, [] { return false; });
}

}  // namespace engine::navtest
