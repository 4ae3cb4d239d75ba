#pragma once
// Angles and blends the zombie behaviours share.
#include "platform/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Rotwalk {

struct ZombieLocomotionBehaviour;

namespace ZombieMath {
/// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float unsignedAngle(const engine::Vec3& from, const engine::Vec3& to);
/// Signed yaw from `from` to `to` about `up` in degrees, positive to the right; 0 for a zero `to`.
float GetAngle(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& up);
/// Normalised direction from `from` to `to`; the zero vector when they (nearly) coincide.
engine::Vec3 directionTo(const engine::Vec3& from, const engine::Vec3& to);
/// Horizontal unit vector at `angle` degrees, turned by `yaw` unless the angle is global.
engine::Vec3 DirFromAngle(float angle, bool isAngleGlobal, float yaw);
/// Turns `t` so that its forward axis points at `target`.
void face(engine::Transform& t, const engine::Vec3& target);
/// Moves the shared walk blend toward `target` at rate `k` and writes it to "Vertical".
void blendWalk(ZombieLocomotionBehaviour& loco, engine::Animator* anim, float target, float k);
/// A first wait for a routine repeating every `period`: a random share of one period.
float staggered(float period);
/// A uniform draw in [0, 1] below one half.
bool coinFlip();
}  // namespace ZombieMath

}  // namespace Rotwalk
