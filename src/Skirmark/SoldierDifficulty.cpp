/*
 * Turns a level's place in the table into four combat values by straight interpolation, then
 * writes them onto a soldier's health, target and gun scripts, skipping those it lacks.
 */
#include "Skirmark/SoldierDifficulty.h"

#include <algorithm>

#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace Skirmark {

SoldierDifficulty SoldierDifficulty::forLevel(int level, int levels) {
  // Level 3 of 5 gives t 0.5: accuracy 0.325, reaction 0.975 s. A single-level table stays at the
  // easy end.
  const float t = levels > 1 ? std::clamp(static_cast<float>(level - 1) / static_cast<float>(levels - 1), 0.0f, 1.0f)
                             : 0.0f;
  SoldierDifficulty d;
  d.accuracy = engine::math::lerp(0.25f, 0.40f, t);
  d.reactionTime = engine::math::lerp(1.2f, 0.75f, t);
  d.healthFactor = engine::math::lerp(1.0f, 1.2f, t);
  d.burstPause = engine::math::lerp(1.6f, 1.1f, t);
  return d;
}

void SoldierDifficulty::apply(engine::GameObject& soldier) const {
  // Health is multiplied, not set, so applying twice compounds: 1.2 becomes 1.44.
  if (auto* health = soldier.getComponent<HealthScript>()) health->health *= healthFactor;
  if (auto* target = soldier.getComponent<TargetScript>()) target->reactionTime = reactionTime;
  for (GunScript* gun : soldier.getComponentsInChildren<GunScript>(true)) {
    gun->accuracy = accuracy;
    gun->burstPause = burstPause;
  }
}

}  // namespace Skirmark
