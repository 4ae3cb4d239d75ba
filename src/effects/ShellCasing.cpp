/*
 * Moves a spent case by hand through flight, bounces, rest and shrinking. `launch` resets the
 * whole state and activates the object; `update` then calls `fly` until the case rests or its
 * flight time runs out, and `settle` from there on. `settle` ends by deactivating the object,
 * which makes `inUse` false until the next `launch`.
 */
#include "effects/ShellCasing.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {
constexpr float kRestSpeed = 0.6f;  // slower than this after a bounce, a case lies down
constexpr int kMaxBounces = 3;
constexpr float kMaxFlight = 4.0f;  // a case that never lands (off a roof edge) still goes
constexpr float kAlongKept = 0.6f;
}  // namespace

void ShellCasing::reflect(TypeBuilder<ShellCasing>& t) {
  t.field("gravity", &ShellCasing::gravity)
      .field("bounce", &ShellCasing::bounce)
      .field("restTime", &ShellCasing::restTime)
      .field("shrinkTime", &ShellCasing::shrinkTime)
      .field("collideMask", &ShellCasing::collideMask)
      .field("nearDistance", &ShellCasing::nearDistance);
}

void ShellCasing::launch(const Vec3& position, const Quat& rotation, const Vec3& velocity, const Vec3& spin) {
  // Taken only at the first launch: a reused case still has the scale its last shrinking left, and
  // reading that would make it smaller each time.
  if (!scaleKnown_) {
    baseScale_ = transform()->localScale();
    scaleKnown_ = true;
  }
  transform()->setPositionAndRotation(position, rotation);
  transform()->setLocalScale(baseScale_);
  velocity_ = velocity;
  spin_ = spin;
  resting_ = false;
  bounces_ = 0;
  restAge_ = 0.0f;
  age_ = 0.0f;
  gameObject()->setActive(true);
  keepOutOfTheEye();  // this frame's picture is drawn before the case's next update
}

void ShellCasing::update() {
  const float dt = Time::deltaTime();
  if (dt <= 0.0f) return;
  age_ += dt;
  // A case out of flight time stops where it is and goes through the same rest and shrinking as
  // one that landed.
  if (resting_ || age_ > kMaxFlight) {
    settle(dt);
    return;
  }
  fly(dt);
  keepOutOfTheEye();
}

// Hides by zero scale, not by deactivating, so updates go on and the case reappears once far
// enough away. Without a main camera it stays drawn.
void ShellCasing::keepOutOfTheEye() {
  const Camera* eye = Camera::main();
  const float distance = eye ? glm::length(eye->transform()->position() - transform()->position()) : 1e9f;
  transform()->setLocalScale(distance < nearDistance ? Vec3(0.0f) : baseScale_);
}

void ShellCasing::fly(float dt) {
  velocity_.y -= gravity * dt;
  const Vec3 from = transform()->position();
  const Vec3 step = velocity_ * dt;
  const float reach = glm::length(step);
  RaycastHit hit;
  // The ray covers exactly this frame's step, so a fast case cannot pass through a thin surface
  // between two frames.
  if (reach > 1e-5f && Physics::raycast(from, step / reach, hit, reach, collideMask, false)) {
    // Reflect off the surface: little of the speed into it survives, more of it along.
    const Vec3 into = hit.normal * glm::dot(velocity_, hit.normal);
    // For example, (2, -3, 0) onto a level floor with bounce 0.3 becomes (1.2, 0.9, 0): speed 1.5,
    // so it flies on.
    velocity_ = (velocity_ - into) * kAlongKept - into * bounce;
    spin_ *= 0.5f;
    ++bounces_;
    transform()->setPosition(hit.point + hit.normal * 0.01f);
    if (glm::length(velocity_) < kRestSpeed || bounces_ >= kMaxBounces) {
      resting_ = true;
      // Lying on its side on the surface.
      Vec3 side = glm::cross(hit.normal, transform()->forward());
      // A case pointing straight along the normal gives a zero cross product; its right axis is
      // then perpendicular to the normal and serves instead.
      if (glm::length(side) < 1e-3f) side = glm::cross(hit.normal, transform()->right());
      transform()->setRotation(math::fromToRotation(math::kUp, math::safeNormalize(side)));
    }
    return;
  }
  transform()->setPosition(from + step);
  transform()->rotate(spin_ * dt);
}

void ShellCasing::settle(float dt) {
  restAge_ += dt;
  const float shrinking = restAge_ - std::max(restTime, 0.0f);
  if (shrinking <= 0.0f) return;
  // With the default times, 2.1 s of rest leaves 0.75 of the size and 2.4 s leaves none. The lower
  // bound avoids dividing by a zero `shrinkTime`.
  const float left = 1.0f - shrinking / std::max(shrinkTime, 1e-3f);
  if (left <= 0.0f) {
    gameObject()->setActive(false);
    return;
  }
  transform()->setLocalScale(baseScale_ * left);
}

GF_REGISTER_COMPONENT(ShellCasing, "ShellCasing");
