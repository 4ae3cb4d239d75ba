/*
 * Runs an automatic gun frame by frame: update poses it, shows its cartridges and, as the last
 * step, fires if the trigger is held and neither a reload nor canfire forbids it. The round count
 * ties the parts together: shoot lowers it, showCartridges displays it and asks for a reload at
 * zero, and the reload routine refills it partway through its clip. The order inside update
 * matters, because the later steps read flags the earlier ones have just set.
 */
#include "player/machinegun.h"

#include <algorithm>
#include <string_view>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "game_flow/InGameProperties.h"
#include "player/PlayerInput.h"
#include "player/WeaponKit.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "front_end/ViewSettings.h"

using namespace engine;
using WeaponKit::setVisible;

namespace {
constexpr float kAxisThreshold = 0.1f;
constexpr int kCartridges = 8;
// Compared with the reserve, not with the rounds still in the gun.
constexpr int kShortReloadBelow = 6;
// Share of the reload clip after which the rounds go in: a 2 s clip refills at 0.7 s.
constexpr float kRefillAt = 0.35f;
constexpr float kRetractSpeed = 5.0f;

// The axes are read raw: the eased value of a released mouse button or key would keep the gun
// firing and aiming for a third of a second after the player let go.
float axisValue(std::string_view axis) { return PlayerInput::axisRaw(axis); }
bool triggerHeld() { return PlayerInput::button("Fire1") || axisValue("Fire1") > kAxisThreshold; }
bool aimHeld() { return PlayerInput::button("Aim") || axisValue("Aim") > kAxisThreshold; }
}  // namespace

void machinegun::reflect(TypeBuilder<machinegun>& t) {
  t.base<Rifle>()
      .field("reload2Sound", &machinegun::reload2Sound)
      .field("bullet1", &machinegun::bullet1)
      .field("bullet2", &machinegun::bullet2)
      .field("bullet3", &machinegun::bullet3)
      .field("bullet4", &machinegun::bullet4)
      .field("bullet5", &machinegun::bullet5)
      .field("bullet6", &machinegun::bullet6)
      .field("bullet7", &machinegun::bullet7)
      .field("bullet8", &machinegun::bullet8)
      .field("fireAnimSpeed", &machinegun::fireAnimSpeed)
      .field("reload2Anim", &machinegun::reload2Anim)
      .field("hideAnim", &machinegun::hideAnim);
}

void machinegun::start() {
  // The rounds set in the content define a full magazine, so this has to be read before a shot
  // lowers the count.
  clipSize = currentammo;
  normalFOV = ViewSettings::hipFieldOfView(normalFOV);
  // Copies the hip value after the view settings have adjusted it, so the order of these two lines
  // matters.
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  if (myanimation) myanimation->stop();
  startup();
}

void machinegun::startup() {
  if (myAudioSource) myAudioSource->stop();
  if (fireAudioSource) fireAudioSource->stop();
  applyFirerNumbers();
  findInventory();
  showAim(true);
  if (myanimation) {
    myanimation->stop();
    myanimation->play(readyAnim);
  }
  WeaponKit::playOnce(myAudioSource.get(), readySound);
  canaim = canfire = true;
}

void machinegun::update() {
  const float dt = Time::deltaTime();
  // With a full magazine or an empty reserve the key does nothing.
  if (PlayerInput::button("Reload") && currentammo != clipSize && ammo >= 1) reload();
  updateFieldsOfView();
  // updatePose picks the spread further down, so a change between hip and aim reaches the firer
  // one frame later.
  if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
  if (inventory) inventory->currentammo = currentammo;
  handOffRequests();
  trackAimOnEnemy();
  updatePose(speed * dt);
  showCartridges();
  const bool aimedDown = weaponnextfield == weaponaimFOV;
  // The sights of the models do not all meet the view's centre: a dot there shows where shots go.
  showAimDot(aimedDown && !isreloading && canfire);
  // Checked after showCartridges, which may have started a reload or cleared canfire in this same
  // frame.
  if (isreloading || !canfire) {
    showAim(true);
    return;
  }
  showAim(!aimedDown);
  if (triggerHeld()) shoot();
}

void machinegun::trackAimOnEnemy() {
  const bool onEnemy = weaponfirer && weaponfirer->aimsAtEnemy();
  // The HUD is called on a change of target, not on each frame the aim rests there.
  if (onEnemy == aimOnEnemy_) return;
  aimOnEnemy_ = onEnemy;
  InGameProperties* hud = InGameProperties::Instance();
  if (!hud) return;
  if (onEnemy) hud->CrossAssistColor();
  else hud->CrossAimColor();
}

void machinegun::updatePose(float step) {
  if (!retractedOrRunning(step, kRetractSpeed * Time::deltaTime())) {
    Transform* t = transform();
    // Set again here in each normal pose; showCartridges runs later and clears it while both
    // magazine and reserve are empty.
    canfire = true;
    wantedrotation = Vec3(0.0f);
    const bool aiming = aimHeld() && canaim;
    inaccuracy = aiming ? spreadAim : spreadNormal;
    t->setLocalPosition(math::moveTowards(t->localPosition(), aiming ? aimposition : normalposition, step));
    weaponnextfield = aiming ? weaponaimFOV : weaponnormalFOV;
    nextField = aiming ? aimFOV : normalFOV;
  }
  turnTowardsWanted(step);
}

// Counts from 1, as the cartridge names do; an index outside 1 to 8 gives null.
Transform* machinegun::cartridge(int index) const {
  const Ref<Transform>* all[kCartridges] = {&bullet1, &bullet2, &bullet3, &bullet4,
                                            &bullet5, &bullet6, &bullet7, &bullet8};
  return index >= 1 && index <= kCartridges ? all[index - 1]->get() : nullptr;
}

void machinegun::showCartridges() {
  // With 5 rounds, cartridges 7 and 8 are hidden and nextbullet is 6. A count of 7 matches no
  // branch, so the view stays as it was.
  const int n = currentammo;
  if (n >= kCartridges) {
    for (int i = 1; i <= kCartridges; ++i) setVisible(cartridge(i), true);
    nextbullet.reset();
  } else if (n >= 1 && n <= 6) {
    // Cartridge n + 1 stays until the next shot takes it.
    for (int i = n + 2; i <= kCartridges; ++i) setVisible(cartridge(i), false);
    nextbullet.reset(cartridge(n + 1));
  } else if (n <= 0) {
    nextbullet.reset(bullet1.get());
    for (int i = 1; i <= kCartridges; ++i) setVisible(cartridge(i), false);
    if (ammo >= 1) {
      reload();
    } else {
      canfire = canreload = false;
      if (axisValue("Fire1") > kAxisThreshold && myAudioSource && !myAudioSource->isPlaying())
        WeaponKit::playOnce(myAudioSource.get(), emptySound);
      if (!triggerHeld()) canreload = true;
    }
  }
}

void machinegun::shoot() {
  // One shot per clip: while the clip player is busy, the held trigger has to wait, so the fire
  // clip's length divided by fireAnimSpeed spaces the shots.
  if (clipPlaying()) {
    setVisible(nextbullet.get(), true);
    return;
  }
  setVisible(nextbullet.get(), false);
  Vec3 p = transform()->localPosition();
  // This jolt is not undone here; updatePose moves the gun back to its hip or aim position over
  // the next frames.
  p.z += Random::range(-0.05f, 0.05f);
  transform()->setLocalPosition(p);
  startRoutine(WeaponKit::muzzleFlash(muzzle, muzzlesmoke, false));
  // camerarotate notices that rotationY moved without look input and lets it settle as a kick. A
  // recoil of 5 in a 0.02 s frame lifts the view 2 degrees.
  if (cameracontroller) cameracontroller->rotationY += recoil * Time::deltaTime() * 20.0f;
  if (weaponfirer) {
    // Set before firing, since the firer works from the muzzle it was last given.
    weaponfirer->currentmuzzle = muzzle;
    weaponfirer->fire();
  }
  if (fireAudioSource) {
    fireAudioSource->setClip(fireSound);
    fireAudioSource->pitch = 0.9f + 0.2f * Random::value();
    fireAudioSource->play();
  }
  if (myanimation) {
    myanimation->setSpeed(fireAnim, fireAnimSpeed);
    myanimation->play(fireAnim);
  }
  currentammo -= 1;
  startRoutine(WeaponKit::ejectShell(shell, shellPos, shellejectdelay, Ref<Transform>(transform())));
  // With a clip player the fire clip has just begun, so reload turns this call away;
  // showCartridges asks again each frame until the clip is over.
  if (currentammo < 1) reload();
}

void machinegun::reload() {
  if (clipPlaying() || !canreload || isreloading) return;
  // 4 rounds left, or an empty gun with 3 in reserve, takes the short form; an empty gun with 30
  // in reserve takes the long one.
  const bool shortForm = (currentammo >= 1 && currentammo <= 6) || ammo < kShortReloadBelow;
  const std::string& clip = shortForm ? reload2Anim : reloadAnim;
  startRoutine(reloadRoutine(myanimation ? myanimation->length(clip) : 0.0f));
  WeaponKit::playOnce(myAudioSource.get(), shortForm ? reload2Sound : reloadSound);
  if (myanimation) myanimation->play(clip);
}

Routine machinegun::reloadRoutine(float length) {
  if (playercontrol) playercontrol->canclimb = false;
  isreloading = true;
  canaim = false;
  // The rounds arrive at this point, but isreloading holds until the clip's end, so the trigger
  // stays blocked for the remaining 65%.
  co_await wait(kRefillAt * length);
  refill();
  co_await wait((1.0f - kRefillAt) * length);
  isreloading = false;
  canaim = true;
  if (playercontrol) playercontrol->canclimb = true;
}

void machinegun::onDisable() {
  // The next weapon starts from the normal crosshair colour.
  if (aimOnEnemy_) {
    aimOnEnemy_ = false;
    if (InGameProperties* hud = InGameProperties::Instance()) hud->CrossAimColor();
  }
  showAimDot(false);
  // Switching weapons stops the routines; without this the gun would come back stuck mid-reload
  // or retracted, and the player could never climb again.
  endReloadOnSwitch();
  endHandOffOnSwitch();
}

// A gun without a clip player never counts as busy.
bool machinegun::clipPlaying() const { return myanimation && myanimation->isPlaying(); }

GF_REGISTER_COMPONENT(machinegun, "machinegun");
