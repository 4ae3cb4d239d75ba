/*
 * Keeps a soldier or the player from harm for a set time. grant attaches or reuses the component
 * and sets the seconds, start raises a soldier's shield, and update counts down and lowers it at
 * zero, refilling the player's hit points on the way.
 */
#include "game_flow/SpawnProtection.h"

#include "Skirmark/HealthScript.h"
#include "platform/core/Clock.h"
#include "player/playercontroller.h"

namespace {
// More than any one hit does, head shots included.
constexpr float kShieldPoints = 1e7f;
}  // namespace

void SpawnProtection::reflect(engine::TypeBuilder<SpawnProtection>& t) {
  t.field("remaining", &SpawnProtection::remaining);
}

void SpawnProtection::grant(engine::GameObject& target, float seconds) {
  auto* protection = target.getComponent<SpawnProtection>();
  if (!protection) protection = target.addComponent<SpawnProtection>();
  // A second grant replaces the time left; it does not add to it.
  protection->remaining = seconds;
  // A protection granted to an awake soldier takes effect at once.
  if (protection->begun_) protection->shieldSoldier(seconds > 0.0f);
}

bool SpawnProtection::active(const engine::GameObject& target) {
  const auto* protection = target.getComponent<SpawnProtection>();
  return protection && protection->isActiveAndEnabled() && protection->remaining > 0.0f;
}

void SpawnProtection::start() {
  begun_ = true;
  shieldSoldier(remaining > 0.0f);
}

void SpawnProtection::update() {
  if (remaining <= 0.0f) return;
  // Refilling before the countdown still covers the frame in which the time runs out.
  holdPlayer();
  remaining -= engine::Time::deltaTime();
  if (remaining <= 0.0f) shieldSoldier(false);
}

void SpawnProtection::shieldSoldier(bool on) {
  auto* health = getComponent<Skirmark::HealthScript>();
  // Without the test for an unchanged state, a second grant would save the true set below as
  // blockedBefore_, and the shields would go on blocking afterwards.
  if (!health || on == shielding_) return;
  shielding_ = on;
  if (on) {
    blockedBefore_ = health->shieldsBlockDamage;
    health->shieldsBlockDamage = true;
    health->shields = kShieldPoints;
  } else {
    health->shieldsBlockDamage = blockedBefore_;
    // The shields come back full, as their earlier value is not kept.
    health->shields = health->maxShieldPoints();
  }
}

void SpawnProtection::holdPlayer() const {
  if (auto* body = getComponent<playercontroller>(); body && body->hitpoints < body->maxhitpoints)
    body->hitpoints = body->maxhitpoints;
}

GF_REGISTER_COMPONENT(SpawnProtection, "SpawnProtection");
