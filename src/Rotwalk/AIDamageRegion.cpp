/*
 * Damages a tagged zombie inside the trigger once the shared timer has reached one second, then
 * restarts the timer.
 */
#include "Rotwalk/AIDamageRegion.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/Clock.h"
#include "platform/physics/Collider.h"

namespace Rotwalk {

void AIDamageRegion::onTriggerStay(engine::Collider* other) {
  if (!other || !other->gameObject()->compareTag("RotwalkZombie")) return;
  auto* zombie = other->gameObject()->getComponent<RotwalkZombieStateManager>();
  if (!zombie) return;
  // The timer starts at 1, so the first zombie to touch the region is hurt immediately.
  if (_timer >= 1.0f) {
    zombie->ZombieHealthStats.onDamage(static_cast<float>(DamagePerSecond));
    _timer = 0.0f;
  } else {
    _timer += engine::Time::deltaTime();
  }
}

GF_REGISTER_COMPONENT(AIDamageRegion, "Rotwalk.AIDamageRegion");

}  // namespace Rotwalk
