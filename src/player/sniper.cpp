/*
 * Drives a scoped bolt-action rifle: zoom, aim pose, automatic fire, target outline, shooting and
 * reloading. Each update() looks along the barrel first, then settles pose and zoom, and only then
 * reads the trigger. Shots and reloads are routines timed by the lengths of their animation clips,
 * and flags such as shooting_, isreloading, canfire and canreload keep them from overlapping.
 * Bullets leave through the shared raycastfire, which receives this rifle's spread, muzzle and
 * pellet count. The scope also changes the look sensitivity of the yaw and pitch components, so
 * onDisable() has to give it back.
 */
#include "player/sniper.h"

#include <algorithm>
#include <string_view>

#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelsController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/Slider.h"
#include "player/PlayerInput.h"
#include "player/WeaponKit.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

using namespace engine;
using WeaponKit::setVisible;

namespace {
constexpr float kAxisThreshold = 0.1f;
// On the perch this slider value means unscoped; anything below it counts as zoomed.
constexpr float kUnzoomed = 65.0f;
constexpr float kScopedSens = 0.75f;
constexpr float kZombieAutoShootReach = 7.0f;
constexpr float kUnlimited = 1e4f;
constexpr int kHitBoxLayer = 14;
constexpr int kIgnoreRaycastLayer = 2;
// Degrees of view one wheel notch or shoulder press zooms.
constexpr float kZoomStep = 5.0f;

// The right mouse button and the left trigger are both "Aim" and "Fire2": the rifle fires on
// "Fire1" only, or every scoping would loose a round.
bool fireHeld() { return PlayerInput::button("Fire1") || PlayerInput::axisRaw("Fire1") > kAxisThreshold; }
bool aimHeld() { return PlayerInput::button("Aim") || PlayerInput::axisRaw("Aim") > kAxisThreshold; }
// Both tag and layer must match, and a null collider is simply no enemy.
bool isEnemyHitBox(const Collider* c) {
  return c && c->gameObject()->compareTag("HitBox") && c->gameObject()->layer() == kHitBoxLayer;
}
// The outline sits on the soldier's body mesh; soldiers built without that reference keep it
// somewhere in their rig.
Outline* outlineOf(Skirmark::HealthScript* soldier) {
  if (!soldier) return nullptr;
  if (soldier->EnemyMeshRender)
    if (auto* outline = soldier->EnemyMeshRender->gameObject()->getComponent<Outline>()) return outline;
  return soldier->gameObject()->getComponentInChildren<Outline>(true);
}
void showSlider(Slider* s, bool visible) {
  if (s) s->gameObject()->setActive(visible);
}
}  // namespace

void sniper::reflect(TypeBuilder<sniper>& t) {
  t.base<Rifle>()
      .field("inaccuracy", &sniper::inaccuracy)
      .field("ejectshellAnim", &sniper::ejectshellAnim)
      .field("clipShell", &sniper::clipShell)
      .field("scopeOriginal", &sniper::scopeOriginal)
      .field("scopeQuad", &sniper::scopeQuad)
      .field("aimSlider", &sniper::aimSlider)
      .field("normelSlider", &sniper::normelSlider)
      .field("zoomImage", &sniper::zoomImage)
      .field("arms", &sniper::arms);
}

void sniper::awake() {
  Rifle::awake();
  // scope() sets recoil to 0 while zoomed and restores it from this copy, so it must be taken
  // before the first frame.
  maxrecoil = recoil;
}

void sniper::start() {
  // The rounds loaded at the start define a full magazine; update() refuses a manual reload at
  // that count.
  clipSize = currentammo;
  findInventory();
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  if (myanimation) myanimation->stop();
  startup();
  setupSliders();
  // In Zombie mode the ray of autoShootAndHighlight() ends after 7 units, so farther targets are
  // neither shot automatically nor outlined.
  autoShootDistance = GameKeys::get(GameKeys::Mode) == PlayModes::Zombie ? kZombieAutoShootReach : kUnlimited;
}

void sniper::startup() {
  if (myAudioSource) myAudioSource->stop();
  if (fireAudioSource) fireAudioSource->stop();
  applyFirerNumbers();
  showAim(true);
  if (myanimation) myanimation->stop();
  setVisible(clipShell.get(), true);
  WeaponKit::playOnce(myAudioSource.get(), readySound, WeaponKit::sfxVolume());
  // While this clip plays, cycling() is true, so neither a shot nor a reload can start although
  // canfire is set below.
  if (myanimation) myanimation->play(readyAnim);
  canaim = canfire = true;
}

void sniper::setupSliders() {
  sniperMode_ = GameKeys::get(GameKeys::Mode) == PlayModes::Sniper;
  if (sniperMode_) {
    // Starting at the unzoomed value keeps the rifle from opening scoped, because scope() reads
    // any smaller value as a zoom.
    if (aimSlider) aimSlider->value = kUnzoomed;
    showSlider(aimSlider.get(), true);
    showSlider(normelSlider.get(), false);
  } else {
    if (normelSlider) normelSlider->value = aimFOV;
    showSlider(aimSlider.get(), false);
    showSlider(normelSlider.get(), false);
  }
}

void sniper::update() {
  if (PlayerInput::button("Reload") && currentammo != clipSize && ammo >= 1) reload();
  autoShootAndHighlight();
  step = speed * Time::deltaTime();
  updateFieldsOfView();
  reportAmmo();
  // scope() picks the spread later in the frame, so the firer follows a scope change one frame
  // behind.
  if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
  handOffRequests();
  updatePose(step);
  if (currentammo < 1) emptyMagazine();
  if (isreloading || !canfire) {
    showAim(true);
    return;
  }
  // weaponnextfield doubles as the scoped flag, since scope() gives it the aim value while zoomed.
  // This must therefore come after updatePose().
  showAim(weaponnextfield != weaponaimFOV);
  if (fireHeld()) fire();
}

void sniper::autoShootAndHighlight() {
  if (!muzzle) return;
  // The ray sees what the rifle's bullets see: the soldiers' movement capsules and the sensors
  // around them would otherwise hide every hit box.
  const int mask = weaponfirer ? weaponfirer->mask : ~(1 << kIgnoreRaycastLayer);
  if (!Physics::raycast(muzzle->position(), transform()->forward(), hit, autoShootDistance, mask, false))
    return;  // the sky: the outline stays as it was
  if (isEnemyHitBox(hit.collider)) {
    if (GameKeys::get(GameKeys::AutoShoot) == 1) {
      // Called on each frame the hit box stays in the ray; cycling() limits it to one round per
      // fire and bolt clip.
      if (currentammo != 0) fire();
      else reload();
    }
    auto* box = hit.collider->gameObject()->getComponent<Skirmark::HitBox>();
    highlight(box ? outlineOf(box->myScript.get()) : nullptr);
  } else if (enemy) {
    enemy->setEnabled(false);
    if (GameKeys::get(GameKeys::Mode) == PlayModes::Campaign)
      if (LevelsController* levels = LevelsController::Instance()) levels->EnemiesInList();
    enemy.reset();
  }
}

// At most one outline is lit: the old one goes dark before the new one is stored. Passing null
// just clears the highlight.
void sniper::highlight(Outline* outline) {
  if (enemy && enemy.get() != outline) enemy->setEnabled(false);
  enemy.reset(outline);
  if (enemy) enemy->setEnabled(true);
}

void sniper::updatePose(float poseStep) {
  // Scoping and the permission to fire are handled only when the base pose does not claim the
  // weapon.
  if (!retractedOrRunning(poseStep, 2.0f * poseStep)) {
    canfire = true;
    wantedrotation = Vec3(0.0f);
    scope(poseStep);
  }
  turnTowardsWanted(poseStep);
}

int sniper::zoomSteps() {
  if (Time::timeScale() <= 0.0f) return 0;  // the pause panel has the wheel
  const float wheel = PlayerInput::axisRaw("Mouse ScrollWheel");
  // Only the wheel's sign counts, so a fast spin is still one step per frame. Wheel and button
  // together can give two steps, or 10 degrees.
  int steps = wheel > 0.0f ? 1 : wheel < 0.0f ? -1 : 0;
  if (PlayerInput::buttonDown("ZoomIn")) ++steps;
  if (PlayerInput::buttonDown("ZoomOut")) --steps;
  return steps;
}

// The slider's value is the zoomed view's angle: a step in narrows it. On the perch the wheel
// alone can scope in and, stepped back out to the unzoomed angle, out again.
void sniper::stepZoom(Slider* slider, int steps, bool held, bool slid) {
  if (!slider || steps == 0) return;
  // Off the perch, the steps adjust the zoom only while aim is held. On the perch they also work
  // alone, except for stepping out when already unscoped.
  if (!sniperMode_ && !held) return;
  if (sniperMode_ && !held && !slid && steps < 0) return;
  // Steps begin at the angle in view, not at a slider that is not in use. Holding aim on the perch
  // with aimFOV 30 and the slider at 65, one step in gives 25, not 60.
  const float from = sniperMode_ && !slid ? (held ? aimFOV : kUnzoomed) : slider->value;
  const float top = sniperMode_ ? kUnzoomed : slider->maxValue;
  slider->setValue(std::clamp(from - static_cast<float>(steps) * kZoomStep, slider->minValue, top));
}

void sniper::scope(float poseStep) {
  Transform* t = transform();
  Slider* slider = sniperMode_ ? aimSlider.get() : normelSlider.get();
  // Without a finger for the slider, holding aim on the perch scopes in at `aimFOV`.
  const bool held = aimHeld() && canaim && !(playercontrol && playercontrol->running);
  stepZoom(slider, zoomSteps(), held, sniperMode_ && aimSlider && aimSlider->value < kUnzoomed);
  // Read again because stepZoom() may just have moved the slider. One notch from 65 gives 60 and
  // scopes in on this same frame; a notch back gives 65 and leaves the scope.
  const bool slid = sniperMode_ && aimSlider && aimSlider->value < kUnzoomed;
  const bool zoom = slid || held;
  if (zoom) {
    inaccuracy = spreadAim;
    t->setLocalPosition(math::moveTowards(t->localPosition(), aimposition, poseStep));
    showScoped(true);
    weaponnextfield = weaponaimFOV;
    // On the perch the slider rules only once moved below the unzoomed angle, and held aim alone
    // uses aimFOV. Elsewhere the slider always sets the zoom if there is one.
    nextField = (sniperMode_ ? slid : slider != nullptr) ? slider->value : aimFOV;
    slowLook(true);
    if (!sniperMode_) showSlider(normelSlider.get(), true);
    recoil = 0.0f;
    isZoom = true;
  } else {
    inaccuracy = spreadNormal;
    t->setLocalPosition(math::moveTowards(t->localPosition(), normalposition, poseStep));
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    showScoped(false);
    if (!sniperMode_) showSlider(normelSlider.get(), false);
    isZoom = false;
    recoil = maxrecoil;
    slowLook(false);
    // After slowLook(false), so that the stored setting wins over the value restored there.
    if (sniperMode_) setLookSensitivity(GameKeys::get(GameKeys::TouchSens));
  }
}

void sniper::showScoped(bool on) {
  setVisible(zoomImage.get(), on);
  setVisible(scopeOriginal.get(), !on);
  setVisible(arms.get(), !on);
  if (!on) setVisible(scopeQuad.get(), false);
}

// However the scope was entered (the perch slider, a held mouse button, trigger or AIM button,
// which the look reads as its aim sensitivity), the view through it turns slowly.
void sniper::slowLook(bool scoped) {
  // Acts only on a change. A second scoped call would otherwise save the slowed value as the
  // original, and the player's own sensitivity would be lost.
  if (scoped == lookSlowed_) return;
  lookSlowed_ = scoped;
  playerrotate* yaw = playerrotate::Instance();
  camerarotate* pitch = camerarotate::Instance();
  float* sens[4] = {yaw ? &yaw->normalSens : nullptr, yaw ? &yaw->aimSens : nullptr,
                    pitch ? &pitch->normalSens : nullptr, pitch ? &pitch->aimSens : nullptr};
  for (int i = 0; i < 4; ++i) {
    if (!sens[i]) continue;
    // Both the normal and the aim value are slowed: 5 and 2 both become 0.75, then return to 5 and
    // 2. A missing look component is skipped.
    if (scoped) {
      lookBefore_[i] = *sens[i];
      *sens[i] = kScopedSens;
    } else {
      *sens[i] = lookBefore_[i];
    }
  }
}

void sniper::setLookSensitivity(float sens) {
  if (playerrotate* yaw = playerrotate::Instance()) yaw->normalSens = sens;
  if (camerarotate* pitch = camerarotate::Instance()) pitch->normalSens = sens;
}

void sniper::emptyMagazine() {
  if (ammo >= 1) {
    reload();
    return;
  }
  // With no reserve left, canfire stays false for the rest of this update, so a held trigger
  // clicks instead of firing. The click repeats whenever the source falls silent; updatePose() may
  // allow firing again next frame.
  canfire = canreload = false;
  if (fireHeld()) {
    if (myAudioSource && !myAudioSource->isPlaying()) WeaponKit::playOnce(myAudioSource.get(), emptySound);
    else canreload = true;
  } else {
    canreload = true;
  }
}

void sniper::fire() {
  if (!cycling()) startRoutine(shot());
  // reload() refuses while the shot is cycling, so after the last round it is usually
  // emptyMagazine() that starts the reload on a later frame.
  if (currentammo <= 0) reload();
}

// The shot routine counts too: between the fire clip and the bolt clip no clip plays for a frame.
bool sniper::cycling() const { return shooting_ || (myanimation && myanimation->isPlaying()); }

Routine sniper::shot() {
  shooting_ = true;
  // Must be read before fireRound() takes the round away. The last round skips the bolt clip here,
  // because the reload ends with that same clip.
  const bool lastRound = currentammo <= 1;
  fireRound();
  co_await wait(clipLength(fireAnim));
  if (!lastRound) {
    WeaponKit::playOnce(myAudioSource.get(), readySound);
    if (myanimation) myanimation->play(ejectshellAnim);
    startRoutine(WeaponKit::ejectShell(shell, shellPos, shellejectdelay));
    co_await wait(clipLength(ejectshellAnim));
  }
  shooting_ = false;
}

void sniper::fireRound() {
  startRoutine(WeaponKit::muzzleFlash(muzzle, muzzlesmoke, true));
  if (weaponfirer) {
    // The firer is shared between weapons, so muzzle and pellet count are written again for every
    // shot.
    weaponfirer->currentmuzzle = muzzle;
    // The firer holds this rifle's pellet count; going through fire() lets soldiers hear it.
    weaponfirer->projectilecount = projectilecount;
    weaponfirer->fire();
  }
  if (fireAudioSource) {
    fireAudioSource->setClip(fireSound);
    fireAudioSource->pitch = 0.9f + 0.1f * Random::value();
    fireAudioSource->play();
  }
  Vec3 p = transform()->localPosition();
  // Knocks the rifle back by 0.01 to 0.05 units; the moveTowards() in scope() eases it home over
  // the next frames.
  p.z += Random::range(-0.05f, -0.01f);
  transform()->setLocalPosition(p);
  // Nothing is passed as kick while scoped, since scope() holds recoil at 0 there.
  WeaponKit::kick(cameracontroller.get(), recoil);
  if (myanimation) myanimation->play(fireAnim);
  currentammo -= 1;
}

void sniper::reload() {
  if (cycling() || !canreload || isreloading) return;
  const float length = clipLength(reloadAnim);
  startRoutine(reloadRoutine(length));
  // The magazine is hidden for the same half clip after which reloadRoutine() refills, so it
  // reappears as the rounds arrive.
  startRoutine(hideMagazine(length / 2.0f));
  WeaponKit::playOnce(myAudioSource.get(), reloadSound, WeaponKit::sfxVolume());
  if (myanimation) myanimation->play(reloadAnim);
  if (InGameProperties* hud = InGameProperties::Instance()) hud->ReloadStart();
}

Routine sniper::reloadRoutine(float length) {
  isreloading = true;
  if (myanimation) myanimation->play(reloadAnim);
  if (playercontrol) playercontrol->canclimb = false;
  canaim = false;
  // With a 3 second clip the rounds arrive after 1.5 seconds. If a weapon switch stops the routine
  // earlier, this refill does not happen.
  co_await wait(length / 2.0f);
  refill();
  co_await wait(length / 2.0f);
  WeaponKit::playOnce(myAudioSource.get(), readySound);
  if (myanimation) myanimation->play(ejectshellAnim);
  // isreloading stays set through the bolt clip as well, so the trigger and a second reload remain
  // blocked until the rifle is ready.
  co_await wait(clipLength(ejectshellAnim));
  if (playercontrol) playercontrol->canclimb = true;
  isreloading = false;
  canaim = true;
  if (InGameProperties* hud = InGameProperties::Instance()) hud->ReloadEnd();
}

Routine sniper::hideMagazine(float seconds) {
  setVisible(clipShell.get(), false);
  co_await wait(seconds);
  setVisible(clipShell.get(), true);
}

void sniper::onDisable() {
  // The stopped shot routine can no longer clear this flag. Left set, cycling() would stay true
  // and the rifle could neither fire nor reload when drawn again.
  shooting_ = false;
  slowLook(false);
  isZoom = false;
  if (enemy) {
    enemy->setEnabled(false);
    enemy.reset();
  }
  // A switch stops the routines: undo what a reload, a hand-off or the scope left behind.
  if (endReloadOnSwitch())
    if (InGameProperties* hud = InGameProperties::Instance()) hud->ReloadEnd();
  // The visual resets below matter only for a rifle that will be drawn again, so they are left out
  // during destruction.
  if (gameObject()->destroyPending()) return;
  setVisible(clipShell.get(), true);
  setVisible(zoomImage.get(), false);
  endHandOffOnSwitch();
}

// Without an animation player the length is 0, so the routines still run through their steps
// without clip delays.
float sniper::clipLength(const std::string& clip) const { return myanimation ? myanimation->length(clip) : 0.0f; }

GF_REGISTER_COMPONENT(sniper, "sniper");
