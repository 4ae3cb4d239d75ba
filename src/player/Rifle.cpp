/*
 * Holds the working parts that the concrete rifles call from their own frame code: links to the
 * player's components, the pose and field-of-view steps, the magazine refill and the grenade and
 * melee hand-offs. The hand-off routines raise `retract`, `retractedOrRunning` then keeps the gun
 * lowered and unable to fire, and the routine's end makes it ready again. A routine stopped by a
 * weapon switch never gets to that end, so the two `...OnSwitch` methods undo its flags instead.
 * `busy()` comes from the derived gun and holds back new hand-offs.
 */
#include "player/Rifle.h"

#include <algorithm>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "game_flow/InGameProperties.h"
#include "player/PlayerInput.h"
#include "player/WeaponKit.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

using namespace engine;

namespace {
constexpr float kGrenadeInterval = 1.0f;
}  // namespace

void Rifle::reflect(TypeBuilder<Rifle>& t) {
  t.field("normalposition", &Rifle::normalposition)
      .field("aimposition", &Rifle::aimposition)
      .field("retractPos", &Rifle::retractPos)
      .field("aimFOV", &Rifle::aimFOV)
      .field("normalFOV", &Rifle::normalFOV)
      .field("weaponnormalFOV", &Rifle::weaponnormalFOV)
      .field("weaponaimFOV", &Rifle::weaponaimFOV)
      .field("speed", &Rifle::speed)
      .field("myAudioSource", &Rifle::myAudioSource)
      .field("fireAudioSource", &Rifle::fireAudioSource)
      .field("emptySound", &Rifle::emptySound)
      .field("fireSound", &Rifle::fireSound)
      .field("readySound", &Rifle::readySound)
      .field("reloadSound", &Rifle::reloadSound)
      .field("projectilecount", &Rifle::projectilecount)
      .range(1, 32)
      .field("spreadNormal", &Rifle::spreadNormal)
      .field("spreadAim", &Rifle::spreadAim)
      .field("force", &Rifle::force)
      .field("damage", &Rifle::damage)
      .field("range", &Rifle::range)
      .field("recoil", &Rifle::recoil)
      .field("fireAnim", &Rifle::fireAnim)
      .field("reloadAnim", &Rifle::reloadAnim)
      .field("readyAnim", &Rifle::readyAnim)
      .field("shell", &Rifle::shell)
      .field("shellPos", &Rifle::shellPos)
      .field("shellejectdelay", &Rifle::shellejectdelay)
      .field("ammo", &Rifle::ammo)
      .field("currentammo", &Rifle::currentammo)
      .field("clipSize", &Rifle::clipSize)
      .field("muzzle", &Rifle::muzzle)
      .field("muzzlesmoke", &Rifle::muzzlesmoke)
      .field("weaponcamera", &Rifle::weaponcamera)
      .requiredField("recoilCamera", &Rifle::recoilCamera)
      .field("runXrotation", &Rifle::runXrotation)
      .field("runYrotation", &Rifle::runYrotation)
      .field("runposition", &Rifle::runposition)
      .field("grenadethrower", &Rifle::grenadethrower)
      .field("meleeweapon", &Rifle::meleeweapon)
      .requiredField("rayfirer", &Rifle::rayfirer)
      .requiredField("player", &Rifle::player);
}

// Resolves the links through the referenced transforms. Each may stay null, and the code here
// tests them before use. The inventory is left to `findInventory`.
void Rifle::awake() {
  if (rayfirer) weaponfirer.reset(rayfirer->gameObject()->getComponent<raycastfire>());
  if (player) playercontrol.reset(player->gameObject()->getComponent<playercontroller>());
  myanimation.reset(getComponent<ClipPlayer>());
  if (recoilCamera) cameracontroller.reset(recoilCamera->gameObject()->getComponent<camerarotate>());
}

void Rifle::onEnable() {
  // Every slot shares the one firer: coming back from another weapon must bring back this
  // gun's numbers, not leave the last gun's pellets and damage in it.
  applyFirerNumbers();
}

// May be called repeatedly: a found selector is kept, and a failed search is tried again on the
// next call. The player's own selector comes before the global instance.
void Rifle::findInventory() {
  if (!inventory && player) inventory.reset(player->gameObject()->getComponent<weaponselector>());
  if (!inventory) inventory.reset(weaponselector::Instance());
}

// Copies the current `inaccuracy`, so a change of spread between aimed and unaimed reaches the
// firer only when this is called again.
void Rifle::applyFirerNumbers() {
  WeaponKit::writeFirer(weaponfirer.get(), range, force, damage, projectilecount, inaccuracy);
}

// Eases towards targets stored elsewhere: `retractedOrRunning` sets the normal angles, and in the
// aim pose the gun sets its own.
void Rifle::updateFieldsOfView() { WeaponKit::blendFieldsOfView(nextField, weaponcamera.get(), weaponnextfield); }

void Rifle::handOffRequests() {
  // `inventory` is tested before its grenade count is read, so a gun without a selector throws
  // nothing but can still do melee.
  if (PlayerInput::button("ThrowGrenade") && !busy() && inventory && inventory->grenade >= 1 && canfire &&
      Time::timeSinceLevelLoad() > inventory->lastGrenade + kGrenadeInterval) {
    // Stamped as the throw is requested, not as it ends. The selector keeps the time, so throws
    // with the fists count towards the same one-second gap.
    inventory->lastGrenade = Time::timeSinceLevelLoad();
    startRoutine(throwHandOff());
  }
  if (PlayerInput::button("Melee") && !busy() && canfire) startRoutine(meleeHandOff());
}

// Retracting wins over running. Both block firing and send the fields of view back to normal, so
// an aimed zoom eases out, but only retracting clears `canaim`. When this returns false, `canfire`
// is left as it was, and the caller must decide when the gun may fire again.
bool Rifle::retractedOrRunning(float step, float retractStep) {
  Transform* t = transform();
  if (retract) {
    canaim = canfire = false;
    t->setLocalPosition(math::moveTowards(t->localPosition(), retractPos, retractStep));
  } else if (playercontrol && playercontrol->running) {
    canfire = false;
    t->setLocalPosition(math::moveTowards(t->localPosition(), runposition, step));
    wantedrotation = {runXrotation, runYrotation, 0.0f};
  } else {
    return false;
  }
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  return true;
}

void Rifle::turnTowardsWanted(float step) {
  Transform* t = transform();
  // The fraction is three times the step: 0.02 turns the gun 6% of the remaining way, and a step
  // of a third or more turns it fully.
  t->setLocalRotation(math::slerp(t->localRotation(), math::euler(wantedrotation), math::clamp01(3.0f * step)));
}

// With `clipSize` 20 and 200 in reserve, a magazine still holding 7 becomes 20 and the reserve
// 180, so the 7 are lost. With 5 in reserve the magazine gets 5 and the reserve 0.
void Rifle::refill() {
  const int m = std::min(clipSize, ammo);
  ammo -= m;
  currentammo = m;
}

// The gun stays lowered for as long as the thrower's clip runs, since `retract` is cleared only
// after the wait.
Routine Rifle::throwHandOff() {
  canfire = false;
  retract = true;
  co_await WeaponKit::showForItsClip(grenadethrower, "throwstuff");
  retract = false;
  canaim = canfire = true;
}

Routine Rifle::meleeHandOff() {
  // Leaves before a flag is touched, so a missing swing, or one already on screen, does not lower
  // the gun.
  if (!meleeweapon || meleeweapon->gameObject()->activeSelf()) co_return;
  retract = true;
  canfire = false;
  co_await WeaponKit::showForItsClip(meleeweapon, "melee");
  retract = false;
  canaim = canfire = true;
}

// Clears what the stopped reload would have cleared itself. No rounds are moved here, so
// ammunition stays as the routine left it.
bool Rifle::endReloadOnSwitch() {
  if (!isreloading) return false;
  isreloading = false;
  canaim = true;
  if (playercontrol) playercontrol->canclimb = true;
  return true;
}

void Rifle::endHandOffOnSwitch() {
  // A raised `retract` marks the unfinished hand-off; without one, the flags and parts are left
  // alone.
  if (!retract) return;
  retract = false;
  canaim = canfire = true;
  // The flags are reset first, but an object about to be destroyed must not switch other objects
  // on or off.
  if (gameObject()->destroyPending()) return;
  // `retract` does not tell which hand-off was running, so both parts are hidden.
  WeaponKit::setVisible(grenadethrower.get(), false);
  WeaponKit::setVisible(meleeweapon.get(), false);
}

void Rifle::showAim(bool show) const {
  if (inventory) inventory->ShowAim(show);
}

void Rifle::showAimDot(bool show) const {
  if (InGameProperties* hud = InGameProperties::Instance()) hud->AimDotShow(show);
}
