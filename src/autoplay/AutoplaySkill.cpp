/*
 * Looks up the numbers for a named skill and bends an otherwise exact aim by them. `reacted` sets
 * `reactAt_`, and `aimError` and `misaim` measure from it, so `reacted` has to run first for a
 * target. Reaction times and wobble directions come from one generator, so the order of the calls
 * decides which draw each gets. `capTurn` and `coverDue` keep no tie to the target.
 */
#include "autoplay/AutoplaySkill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace autoplay {

std::optional<SkillProfile> skillNamed(const std::string& name) {
  if (name == "expert") return SkillProfile{};
  SkillProfile p;
  if (name == "novice") {
    // A thumb on a phone: a third to half a second to notice, a first shot well off, a swipe of
    // a quarter turn a second at most.
    p.reactionMin = 0.30f, p.reactionMax = 0.50f;
    p.aimErrorStart = 9.0f, p.aimErrorFloor = 1.4f, p.aimSettleSeconds = 0.9f;
    p.turnRate = 90.0f;
    p.aimsForHead = false;
    p.reloadsEarly = false;
    p.coverDelay = 1.5f;
    return p;
  }
  if (name == "average") {
    p.reactionMin = 0.18f, p.reactionMax = 0.30f;
    p.aimErrorStart = 4.0f, p.aimErrorFloor = 0.6f, p.aimSettleSeconds = 0.6f;
    p.turnRate = 150.0f;
    p.aimsForHead = true;
    p.reloadsEarly = false;
    p.coverDelay = 0.6f;
    return p;
  }
  return std::nullopt;
}

bool HumanAim::reacted(const void* target, bool visible, float now) {
  if (!visible || target != target_) {
    target_ = target;
    seen_ = false;
    if (!visible) return false;
  }
  // One draw per appearance: later frames keep `reactAt_`. The negative `wobbleUntil_` makes the
  // next `misaim` pick a new direction.
  if (!seen_) {
    seen_ = true;
    reactAt_ = now + rng_.range(profile_.reactionMin, profile_.reactionMax);
    wobbleUntil_ = -1.0f;
  }
  return now >= reactAt_;
}

float HumanAim::aimError(float now) const {
  const float tracked = std::max(0.0f, now - reactAt_);
  const float settle = std::max(profile_.aimSettleSeconds, 1e-3f);
  // Novice: 9.0 degrees at `reactAt_`, then 1.4 + 7.6 * 0.37, about 4.2, after 0.9 s.
  return profile_.aimErrorFloor + (profile_.aimErrorStart - profile_.aimErrorFloor) * std::exp(-tracked / settle);
}

engine::Vec2 HumanAim::misaim(float yaw, float pitch, float now, float scale) {
  if (profile_.aimErrorStart <= 0.0f) return {yaw, pitch};
  if (now >= wobbleUntil_) {
    // A fresh direction for the error, most of it sideways as a swipe drifts.
    const float angle = rng_.range(0.0f, 2.0f * 3.14159265f);
    wobble_ = engine::Vec2(std::cos(angle), 0.6f * std::sin(angle));
    wobbleUntil_ = now + profile_.wobbleSeconds;
  }
  const float error = aimError(now) * scale;
  return {yaw + wobble_.x * error, pitch + wobble_.y * error};
}

float HumanAim::capTurn(float from, float wanted, float dt, float gain) const {
  if (profile_.turnRate <= 0.0f || gain <= 0.0f) return wanted;
  // The look covers `gain` of the gap per frame, so the gap may be larger by 1/gain. At 90 degrees
  // per second, `dt` 0.02 and `gain` 0.5 the step is 3.6, of which the view turns 1.8.
  const float step = profile_.turnRate * dt / gain;
  return from + std::clamp(engine::math::deltaAngle(from, wanted), -step, step);
}

bool HumanAim::coverDue(bool dry, float now) {
  if (!dry) {
    dryAt_.reset();
    return false;
  }
  // The delay runs from the first dry frame; a loaded magazine clears it.
  if (!dryAt_) dryAt_ = now;
  return now - *dryAt_ >= profile_.coverDelay;
}

}  // namespace autoplay
