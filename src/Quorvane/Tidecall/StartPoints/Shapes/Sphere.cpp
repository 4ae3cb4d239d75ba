/*
 * Draws a random direction and a random distance around a scene point, or around the world origin
 * when transform is empty.
 */
#include "Quorvane/Tidecall/StartPoints/Shapes/Sphere.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::Shapes {

void Sphere::reflect(engine::RecordBuilder<Sphere>& r) {
  r.field("transform", &Sphere::transform).field("radius", &Sphere::radius)
      .field("minDistanceFromCenter", &Sphere::minDistanceFromCenter);
}

void Sphere::validate() {
  radius = std::max(radius, 0.0f);
  // The radius is made non-negative first because std::clamp needs a lower bound no greater than
  // its upper one.
  minDistanceFromCenter = std::clamp(minDistanceFromCenter, 0.0f, radius);
}

engine::Vec3 Sphere::randomPoint() const {
  engine::Vec3 c;
  for (int axis = 0; axis < 3; ++axis) {
    c[axis] = engine::Random::range(0.0f, 1.0f);
    if (engine::Random::value() < 0.5f) c[axis] = -c[axis];
  }
  const float length = glm::length(c);
  // A vector this short cannot be normalised reliably; the zero direction puts the point at the
  // centre, whatever the distance.
  const engine::Vec3 direction = length > 1e-5f ? c / length : engine::Vec3(0.0f);
  const float d = engine::Random::range(minDistanceFromCenter, radius);
  const engine::Vec3 centre = transform ? transform->position() : engine::Vec3(0.0f);
  return centre + direction * d;
}

}  // namespace Quorvane::Tidecall::StartPoints::Shapes
