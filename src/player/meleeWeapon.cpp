/*
 * Answers a swing request with a sound and a random clip at once, and with a strike through the
 * shared firer after `firedelay`. awake finds the firer and the clip player and must run first; if
 * either is missing, its part is skipped and the rest still happens.
 */
#include "player/meleeWeapon.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "player/raycastfire.h"

using namespace engine;

void meleeWeapon::reflect(TypeBuilder<meleeWeapon>& t) {
  t.field("attackSound", &meleeWeapon::attackSound)
      .field("myAudioSource", &meleeWeapon::myAudioSource)
      .field("attackAnims", &meleeWeapon::attackAnims)
      .requiredField("rayfirer", &meleeWeapon::rayfirer)
      .field("firedelay", &meleeWeapon::firedelay)
      .message("melee", &meleeWeapon::melee);
}

void meleeWeapon::awake() {
  if (rayfirer) weaponfirer.reset(rayfirer->gameObject()->getComponent<raycastfire>());
  myanimation.reset(getComponent<ClipPlayer>());
}

void meleeWeapon::melee() {
  // The playing clip is the only pause between swings.
  if (myanimation && myanimation->isPlaying()) return;
  if (myAudioSource) {
    myAudioSource->setClip(attackSound);
    myAudioSource->pitch = 0.9f + 0.1f * Random::value();
    myAudioSource->play();
  }
  if (myanimation && !attackAnims.empty()) {
    // The upper bound is excluded, so three clips give an index from 0 to 2.
    const int i = Random::range(0, static_cast<int>(attackAnims.size()));
    myanimation->play(attackAnims[i]);
  }
  startRoutine(strikeAfter(firedelay));
}

Routine meleeWeapon::strikeAfter(float delay) {
  co_await wait(delay);
  if (weaponfirer) weaponfirer->fireMelee();
}

GF_REGISTER_COMPONENT(meleeWeapon, "meleeWeapon");
