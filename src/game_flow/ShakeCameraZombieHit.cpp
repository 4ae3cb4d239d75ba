/*
 * Answers a landed blow with a camera shake, the HUD's attack sign and a random hit sound; a
 * missing camera shake or HUD does not hold back the rest.
 */
#include "game_flow/ShakeCameraZombieHit.h"

#include "game_flow/InGameProperties.h"
#include "game_flow/cameraShake.h"
#include "platform/core/Random.h"

void ShakeCameraZombieHit::reflect(engine::TypeBuilder<ShakeCameraZombieHit>& t) {
  t.field("hitSounds", &ShakeCameraZombieHit::hitSounds)
      .field("source", &ShakeCameraZombieHit::source)
      .message("attackIndicator", &ShakeCameraZombieHit::attackIndicator);
}

void ShakeCameraZombieHit::attackIndicator() {
  if (cameraShake* shake = cameraShake::Instance()) shake->ShakeStart();
  // The hand sign runs on the HUD, so a zombie that dies mid-blow cannot strand its copy.
  if (InGameProperties* hud = InGameProperties::Instance()) hud->startRoutine(hud->EnemyAttackIndicator());
  if (!source || hitSounds.empty()) return;
  // The upper bound is exclusive, so three sounds give 0, 1 or 2.
  const int pick = engine::Random::range(0, static_cast<int>(hitSounds.size()));
  source->playOneShot(hitSounds[static_cast<size_t>(pick)]);
}

GF_REGISTER_COMPONENT(ShakeCameraZombieHit, "ShakeCameraZombieHit");
