/*
 * Turns a gun towards the aim point of a TargetScript at a limited speed, once that script has a
 * target and is aware of it. Otherwise the gun keeps its last rotation.
 */
#include "Skirmark/RotateToAimGunScript.h"

#include <glm/gtx/norm.hpp>

#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"

namespace Skirmark {

void RotateToAimGunScript::reflect(engine::TypeBuilder<RotateToAimGunScript>& t) {
  t.field("targetScript", &RotateToAimGunScript::targetScript).field("turnSpeed", &RotateToAimGunScript::turnSpeed);
}

void RotateToAimGunScript::awake() {
  if (!targetScript) targetScript = getComponentInParent<TargetScript>();
}

void RotateToAimGunScript::lateUpdate() {
  if (!targetScript || !targetScript->target() || !targetScript->aware()) return;
  const engine::Vec3 to = targetScript->aimPoint() - transform()->position();
  // Closer than a centimetre there is no usable direction to look along.
  if (glm::length2(to) < 1e-4f) return;
  // At 540 degrees per second, a 1/60 s frame turns the gun by at most 9 degrees.
  transform()->setRotation(engine::math::rotateTowards(transform()->rotation(), engine::math::lookRotation(to),
                                                       turnSpeed * engine::Time::deltaTime()));
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::RotateToAimGunScript, "Skirmark.RotateToAimGunScript");
