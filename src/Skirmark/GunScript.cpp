/*
 * Turns a standing request to fire into timed bursts of bullets. fireAt and hold only record what
 * is wanted; update owns the timing, counting down the reload first, then the cooldown, and
 * calling fireOnce when a shot is due. fireOnce picks a direction by chance, spends a round,
 * raises the noise and launches a bullet that carries the gun's friendly tag and shooter. An empty
 * magazine starts a reload by itself.
 */
#include "Skirmark/GunScript.h"

#include <glm/gtx/norm.hpp>

#include "Skirmark/BulletScript.h"
#include "effects/MuzzleFlash.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/NoiseBoard.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"

namespace Skirmark {

void GunScript::reflect(engine::TypeBuilder<GunScript>& t) {
  t.field("bulletTemplate", &GunScript::bulletTemplate)
      .field("muzzle", &GunScript::muzzle)
      .field("flash", &GunScript::flash)
      .field("friendlyTag", &GunScript::friendlyTag)
      .field("fireRate", &GunScript::fireRate)
      .field("burstMin", &GunScript::burstMin)
      .field("burstMax", &GunScript::burstMax)
      .field("burstPause", &GunScript::burstPause)
      .field("magazine", &GunScript::magazine)
      .field("reloadTime", &GunScript::reloadTime)
      .field("accuracy", &GunScript::accuracy)
      .field("accurateRange", &GunScript::accurateRange)
      .field("hitSpread", &GunScript::hitSpread)
      .field("missDistanceMin", &GunScript::missDistanceMin)
      .field("missDistanceMax", &GunScript::missDistanceMax)
      .field("fireSound", &GunScript::fireSound)
      .field("audioSource", &GunScript::audioSource)
      .message("Reload", &GunScript::Reload);
}

void GunScript::awake() {
  // The limits are repaired in this order because burstMax is checked against the corrected
  // burstMin: 0 and 0 become 1 and 1.
  if (magazine < 1) magazine = 1;
  if (burstMin < 1) burstMin = 1;
  if (burstMax < burstMin) burstMax = burstMin;
  ammo_ = magazine;
  if (auto* health = getComponentInParent<HealthScript>()) friendlySide_ = health->FriendlyTeam;
  // Soldiers that see the player together do not fire in step.
  cooldown_ = engine::Random::range(0.0f, burstPause);
}

void GunScript::fireAt(const engine::Vec3& point) {
  aim_ = point;
  // The request stands until hold clears it; calling again just moves the aim point.
  wantsFire_ = true;
}

void GunScript::hold() {
  wantsFire_ = false;
  // Dropping the rest of the burst makes the next fireAt start a fresh one. The cooldown is left
  // running, so a quick hold and fireAt does not skip the pause.
  burstLeft_ = 0;
}

void GunScript::Reload() {
  if (reloading() || ammo_ >= magazine) return;
  reloadLeft_ = reloadTime;
  burstLeft_ = 0;
}

void GunScript::update() {
  const float dt = engine::Time::deltaTime();
  // The cooldown stands still during a reload, and whatever was left of it is waited out
  // afterwards.
  if (reloadLeft_ > 0.0f) {
    reloadLeft_ -= dt;
    if (reloadLeft_ <= 0.0f) {
      reloadLeft_ = 0.0f;
      ammo_ = magazine;
    }
    return;
  }
  cooldown_ -= dt;
  if (!wantsFire_ || cooldown_ > 0.0f) return;
  // The upper bound is exclusive, hence the + 1: 3 and 5 give bursts of 3, 4 or 5 shots.
  if (burstLeft_ <= 0) burstLeft_ = engine::Random::range(burstMin, burstMax + 1);
  fireOnce(aim_);
  --burstLeft_;
  // At 7 shots per second the gap is about 0.14 s, and after the last shot burstPause applies. The
  // floor of 0.1 avoids dividing by zero and caps the gap at 10 s.
  cooldown_ = burstLeft_ > 0 ? 1.0f / std::max(fireRate, 0.1f) : burstPause;
  if (ammo_ <= 0) Reload();
}

float GunScript::hitOdds(float distance) const {
  if (accurateRange <= 0.0f || distance <= accurateRange) return accuracy;
  // The odds fall in inverse proportion to distance: accuracy 0.25 with a range of 20 gives 0.125
  // at 40.
  return accuracy * accurateRange / distance;
}

engine::Vec3 GunScript::shotDirection(const engine::Vec3& from, const engine::Vec3& point) const {
  const engine::Vec3 to = point - from;
  const float dist = glm::length(to);
  // Too close to derive a direction from, so the shot follows the gun's own forward axis.
  if (dist < 1e-3f) return transform()->forward();
  const engine::Vec3 forward = to / dist;
  // The cross product vanishes when aiming straight up or down, which is why a plain normalize is
  // not used.
  const engine::Vec3 side = engine::math::safeNormalize(glm::cross(engine::math::kUp, forward));
  const engine::Vec3 up = glm::cross(forward, side);
  engine::Vec3 target = point;
  if (engine::Random::value() < hitOdds(dist)) {
    // The cone's radius grows with distance: 0.6 degrees at 20 m scatters shots within about 0.21
    // m of the aim point.
    const engine::Vec2 jitter = engine::Random::insideUnitCircle() * std::tan(hitSpread * engine::math::kDeg2Rad) * dist;
    target += side * jitter.x + up * jitter.y;
  } else {
    // A miss goes past the body: beside it by more than its half width, never through it.
    const float sign = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
    target += side * (sign * engine::Random::range(missDistanceMin, missDistanceMax)) +
              up * engine::Random::range(-0.3f, 0.6f);
  }
  return engine::math::safeNormalize(target - from);
}

void GunScript::fireOnce(const engine::Vec3& point) {
  // Callers may use this directly: it checks for ammunition and a template, but not for the
  // cooldown or a running reload.
  if (ammo_ <= 0 || !bulletTemplate) return;
  engine::Transform* barrel = muzzle ? muzzle.get() : transform();
  const engine::Vec3 from = barrel->position();
  const engine::Vec3 direction = shotDirection(from, point);
  --ammo_;
  ++shots_;
  if (audioSource && fireSound) audioSource->playOneShot(fireSound);
  if (flash) flash->flash();
  NoiseBoard::emit(NoiseKind::Gunshot, from, friendlySide_);
  engine::GameObject* shot = engine::instantiate(bulletTemplate.get(), from, engine::math::lookRotation(direction));
  if (!shot) return;
  // The bullet template is kept inactive so that its first flight step already knows its side.
  if (auto* bullet = shot->getComponent<BulletScript>()) {
    bullet->friendlyTag = friendlyTag;
    // The root of the hierarchy stands for the soldier, not the gun object held in its hands.
    bullet->shooter = transform()->root()->gameObject();
  }
  shot->setActive(true);
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::GunScript, "Skirmark.GunScript");
