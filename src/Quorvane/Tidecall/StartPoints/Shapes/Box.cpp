/*
 * Draws a random point in an axis-aligned box around a scene point, or around the world origin
 * when transform is empty. randomPoint takes a signed offset per axis, moves offsets that fall in
 * the inner region outward and adds the centre.
 */
#include "Quorvane/Tidecall/StartPoints/Shapes/Box.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::Shapes {

namespace {
float signedHalfExtent(float size) {
  float m = engine::Random::range(0.0f, size / 2.0f);
  if (engine::Random::value() < 0.5f) m = -m;
  return m;
}
// With min 2 and max 5 an offset of -1 lands between -5 and -2, so it keeps its side of the
// centre.
float pushedOut(float m, float min, float max) {
  if (std::abs(m) >= min) return m;
  const float r = engine::Random::range(0.0f, max - min);
  return m < 0.0f ? -min - r : min + r;
}
}  // namespace

void Box::reflect(engine::RecordBuilder<Box>& r) {
  r.field("transform", &Box::transform).field("size", &Box::size).field("minDistanceFromCenter", &Box::minDistanceFromCenter);
}

void Box::validate() {
  size = glm::max(size, engine::Vec3(0.0f));
  minDistanceFromCenter = glm::clamp(minDistanceFromCenter, engine::Vec3(0.0f), size);
}

engine::Vec3 Box::randomPoint(bool oneAxisOnly) const {
  engine::Vec3 m;
  for (int axis = 0; axis < 3; ++axis) m[axis] = signedHalfExtent(size[axis]);
  const engine::Vec3 min = minDistanceFromCenter / 2.0f, max = size / 2.0f;
  if (oneAxisOnly) {
    // One axis beyond its inner half extent already puts the point outside the inner region; the
    // other two keep their full spread.
    const int axis = engine::Random::range(0, 3);
    m[axis] = pushedOut(m[axis], min[axis], max[axis]);
  } else {
    for (int axis = 0; axis < 3; ++axis) m[axis] = pushedOut(m[axis], min[axis], max[axis]);
  }
  const engine::Vec3 centre = transform ? transform->position() : engine::Vec3(0.0f);
  return centre + m;
}

}  // namespace Quorvane::Tidecall::StartPoints::Shapes
