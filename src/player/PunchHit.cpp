/*
 * Drives the fists from one per-frame update: it zeroes the selector's ammunition counts, eases
 * the fields of view, starts grenade throws, moves the pose and turns "Knife" into a punch. A
 * punch starts its sound and clip at once, and a routine fires the shared firer's melee hit later.
 * `startup` puts the slot in its ready state, both on the first start and on "doNormal", and
 * rewrites the firer's numbers. `retract` links the throw routine to the pose code and tells
 * `onDisable` that a throw was cut short.
 */
#include "player/PunchHit.h"

#include <algorithm>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "player/PlayerInput.h"
#include "player/WeaponKit.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

using namespace engine;

namespace {
constexpr float kAxisThreshold = 0.1f;
constexpr float kStrikeDelay = 0.3f;
constexpr float kGrenadeInterval = 1.0f;

// The knife input may come as a button or as an axis. An axis resting at 0.05 is ignored, one at
// 0.2 counts as held.
bool knifeHeld() { return PlayerInput::button("Knife") || PlayerInput::axisRaw("Knife") > kAxisThreshold; }
}  // namespace

void PunchHit::reflect(TypeBuilder<PunchHit>& t) {
  t.field("normalposition", &PunchHit::normalposition)
      .field("speed", &PunchHit::speed)
      .requiredField("player", &PunchHit::player)
      .field("myAudioSource", &PunchHit::myAudioSource)
      .field("fireAudioSource", &PunchHit::fireAudioSource)
      .field("fireAnimsA", &PunchHit::fireAnimsA)
      .field("hideA", &PunchHit::hideA)
      .field("normalFOV", &PunchHit::normalFOV)
      .field("weaponnormalFOV", &PunchHit::weaponnormalFOV)
      .field("fireAnimSpeed", &PunchHit::fireAnimSpeed)
      .field("inaccuracy", &PunchHit::inaccuracy)
      .field("force", &PunchHit::force)
      .field("damage", &PunchHit::damage)
      .range(0.001, 1e6)
      .field("range", &PunchHit::range)
      .range(0.1, 1e5)
      .field("retractPos", &PunchHit::retractPos)
      .requiredField("rayfirer", &PunchHit::rayfirer)
      .field("grenadethrower", &PunchHit::grenadethrower)
      .field("runXrotation", &PunchHit::runXrotation)
      .field("runYrotation", &PunchHit::runYrotation)
      .field("runposition", &PunchHit::runposition)
      .field("weaponcamera", &PunchHit::weaponcamera)
      .message("doNormal", &PunchHit::doNormal)
      .message("doRetract", &PunchHit::doRetract);
}

void PunchHit::awake() {
  if (rayfirer) weaponfirer.reset(rayfirer->gameObject()->getComponent<raycastfire>());
  if (player) playercontrol.reset(player->gameObject()->getComponent<playercontroller>());
  myanimation.reset(getComponent<ClipPlayer>());
}

void PunchHit::start() {
  if (myanimation) myanimation->stop();
  startup();
}

void PunchHit::doNormal() {
  retract = false;
  startup();
}

// Only plays the hide clip. `retract` stays as it is, because it belongs to the grenade throw and
// `onDisable` reads it that way.
void PunchHit::doRetract() {
  if (isA && myanimation) myanimation->play(hideA);
}

void PunchHit::startup() {
  if (myAudioSource) myAudioSource->stop();
  if (fireAudioSource) fireAudioSource->stop();
  retract = false;
  if (myanimation) myanimation->stop();
  // The firer is shared with the guns, so the fists' range, force and damage must be written again
  // whenever they come back; the 1 is a single pellet.
  WeaponKit::writeFirer(weaponfirer.get(), range, force, damage, 1, inaccuracy);
  // Looked up on the first pass and then kept. Until it is found, `update` skips the ammunition
  // and grenade steps.
  if (!inventory && player) inventory.reset(player->gameObject()->getComponent<weaponselector>());
  if (inventory) inventory->ShowAim(false);
  if (myAudioSource) {
    myAudioSource->loop = false;
    myAudioSource->play();
  }
  isA = true;
}

void PunchHit::update() {
  const float dt = Time::deltaTime();
  // Zeroed each frame, so counts left by a gun do not stay while the fists are out.
  if (inventory) inventory->currentammo = inventory->reserveammo = 0;
  updateFieldsOfView();
  if (PlayerInput::button("ThrowGrenade") && !clipPlaying() && inventory && inventory->grenade >= 1 &&
      Time::timeSinceLevelLoad() > inventory->lastGrenade + kGrenadeInterval) {
    // Stamped before the routine starts, so a held button cannot start a second throw on the next
    // frame. After a throw at 12.0 s the next one needs a time above 13.0 s. The stamp lives in
    // the selector, which the rifles also read.
    inventory->lastGrenade = Time::timeSinceLevelLoad();
    startRoutine(throwRoutine());
  }
  updatePose(speed * dt);
  if (knifeHeld()) strike();
}

void PunchHit::updateFieldsOfView() { WeaponKit::blendFieldsOfView(normalFOV, weaponcamera.get(), weaponnormalFOV); }

void PunchHit::updatePose(float step) {
  Transform* t = transform();
  if (retract) {
    t->setLocalPosition(math::moveTowards(t->localPosition(), retractPos, 2.0f * step));
  } else if (playercontrol && playercontrol->running) {
    t->setLocalPosition(math::moveTowards(t->localPosition(), runposition, step));
    wantedrotation = {runXrotation, runYrotation, 0.0f};
  } else {
    t->setLocalPosition(math::moveTowards(t->localPosition(), normalposition, step));
    wantedrotation = Vec3(0.0f);
  }
  t->setLocalRotation(math::slerp(t->localRotation(), math::euler(wantedrotation), math::clamp01(step * 3.0f)));
}

// Without a clip player the punch lasts as long as the delay before its hit.
float PunchHit::strikeLength() const { return myanimation ? myanimation->length(fireAnimsA) : kStrikeDelay; }

bool PunchHit::strike() {
  // The playing clip is the punch's cooldown: holding "Knife" calls this each frame, and calls
  // made before the clip ends return false.
  if (clipPlaying() || !isA) return false;
  if (fireAudioSource) {
    // Varies the pitch from punch to punch; a random value of 0.5 gives 1.03.
    fireAudioSource->pitch = 0.98f + 0.1f * Random::value();
    fireAudioSource->play();
  }
  if (myanimation) myanimation->play(fireAnimsA);
  // The hit lands 0.3 s after the clip starts, not on the press, and uses the numbers the firer
  // holds at that moment.
  startRoutine(strikeAfter(kStrikeDelay));
  return true;
}

Routine PunchHit::strikeAfter(float delay) {
  co_await wait(delay);
  if (weaponfirer) weaponfirer->fireMelee();
}

Routine PunchHit::throwRoutine() {
  retract = true;
  co_await WeaponKit::showForItsClip(grenadethrower, "throwstuff");
  retract = false;
}

void PunchHit::onDisable() {
  // A switch in mid-throw stops the routine; the thrower must not stay in view.
  if (retract) {
    // The stopped routine never reaches its own reset, so it is done here; otherwise the fists
    // would come back still moving to `retractPos`.
    retract = false;
    if (!gameObject()->destroyPending()) WeaponKit::setVisible(grenadethrower.get(), false);
  }
}

bool PunchHit::clipPlaying() const { return myanimation && myanimation->isPlaying(); }

GF_REGISTER_COMPONENT(PunchHit, "PunchHit");
