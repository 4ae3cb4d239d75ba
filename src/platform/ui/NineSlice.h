#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace engine {

/// Cuts the box [lo, hi] into the nine cells of a sliced picture whose four quarters are its
/// corners: corners of `radius`, edges and middle stretched. The picture is the `region`
/// (u0, v0, u1, v1) of its texture. `cell(a, b, uvA, uvB)` gets each cell that has an area, with
/// the texture coordinates it shows.
template <typename Cell>
void forEachSlice(const Vec2& lo, const Vec2& hi, float radius, const glm::vec4& region, Cell&& cell) {
  const float r = std::clamp(radius, 0.0f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
  const float xs[4] = {lo.x, lo.x + r, hi.x - r, hi.x};
  const float ys[4] = {lo.y, lo.y + r, hi.y - r, hi.y};
  const float um = (region.x + region.z) * 0.5f, vm = (region.y + region.w) * 0.5f;
  const float us[4] = {region.x, um, um, region.z};
  const float vs[4] = {region.y, vm, vm, region.w};
  for (int j = 0; j < 3; ++j) {
    if (ys[j + 1] - ys[j] <= 0.0f) continue;
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0.0f) continue;
      cell(Vec2{xs[i], ys[j]}, Vec2{xs[i + 1], ys[j + 1]}, Vec2{us[i], vs[j]}, Vec2{us[i + 1], vs[j + 1]});
    }
  }
}

}  // namespace engine
