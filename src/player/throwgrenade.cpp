/*
 * Turns one "throwstuff" message into a flying grenade. throwstuff finds the player and its
 * weaponselector when first needed, checks the stock and starts launch beside the sound and the
 * clip. launch waits out the delay, takes one grenade from the selector's count and creates the
 * projectile.
 */
#include "player/throwgrenade.h"

#include "front_end/SoundController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "player/weaponselector.h"

using namespace engine;

namespace {
const std::string kThrowClip = "throwAnim";
}

void throwgrenade::reflect(TypeBuilder<throwgrenade>& t) {
  t.field("throwforce", &throwgrenade::throwforce)
      .field("ejectdelay", &throwgrenade::ejectdelay)
      .field("lastLaunch", &throwgrenade::lastLaunch)
      .requiredField("projectile", &throwgrenade::projectile)
      .field("throwSound", &throwgrenade::throwSound)
      .field("myAudioSource", &throwgrenade::myAudioSource)
      .field("player", &throwgrenade::player)
      .message("throwstuff", &throwgrenade::throwstuff);
}

void throwgrenade::awake() { myanimation.reset(getComponent<ClipPlayer>()); }

void throwgrenade::throwstuff() {
  if (!player) player.reset(find("playerController"));
  if (!inventory && player) inventory.reset(player->getComponent<weaponselector>());
  if (!inventory) return;
  if ((myanimation && myanimation->isPlaying(kThrowClip)) || inventory->grenade < 1) return;
  startRoutine(launch(ejectdelay));
  if (myAudioSource) {
    myAudioSource->setClip(throwSound);
    // Varies the pitch between 0.9 and 1.0 so that repeated throws differ a little: a random value
    // of 0.5 gives 0.95.
    myAudioSource->pitch = 0.9f + 0.1f * Random::value();
    myAudioSource->play();
  }
  if (myanimation) myanimation->play(kThrowClip);
}

Routine throwgrenade::launch(float delay) {
  co_await wait(delay);
  // The grenade is spent only as it leaves the hand: a throw cut short by a weapon switch (a
  // pickup, a death) keeps it, since the switch hides the hand and ends this routine.
  if (!projectile || !inventory || inventory->grenade < 1) co_return;
  inventory->grenade -= 1;
  Ref<GameObject> thrown(instantiate(projectile.get(), transform()->position(), transform()->rotation()));
  if (SoundController* sounds = SoundController::instance()) sounds->PlayFromPool(AudioType::Grenade);
  // The push comes a frame after creation, and the grenade may be gone by then, hence the second
  // check.
  co_await nextFrame();
  if (!thrown) co_return;
  // The force follows the grenade's own axes, a quarter as strong upwards as forwards: a
  // throwforce of 200 gives 50 up and 200 ahead.
  if (auto* body = thrown->getComponent<Rigidbody>()) body->addRelativeForce({0.0f, 0.25f * throwforce, throwforce});
}

GF_REGISTER_COMPONENT(throwgrenade, "throwgrenade");
