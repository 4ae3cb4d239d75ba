#include "player/machinegun.h"

#include <algorithm>
#include <string_view>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "game_flow/InGameProperties.h"
#include "player/PlayerInput.h"
#include "player/WeaponKit.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "front_end/ViewSettings.h"

using namespace engine;

namespace {
constexpr float kAxisThreshold = 0.1f;
constexpr int kCartridges = 8;
constexpr int kShortReloadBelow = 6;
constexpr float kRefillAt = 0.35f;
constexpr float kRetractSpeed = 5.0f;
constexpr float kFlashTime = 0.05f;
const Vec3 kShellForce{60.0f, 70.0f, 0.0f};
const Vec3 kShellTorque{500.0f, 20.0f, 800.0f};

// The axes are read raw: the eased value of a released mouse button or key would keep the gun
// firing and aiming for a third of a second after the player let go.
float axisValue(std::string_view axis) { return PlayerInput::axisRaw(axis); }
bool triggerHeld() { return PlayerInput::button("Fire1") || axisValue("Fire1") > kAxisThreshold; }
bool aimHeld() { return PlayerInput::button("Aim") || axisValue("Aim") > kAxisThreshold; }
void setVisible(Transform* t, bool visible) {
  if (t) t->gameObject()->setActive(visible);
}
}  // namespace

void machinegun::reflect(TypeBuilder<machinegun>& t) {
  t.field("normalposition", &machinegun::normalposition)
      .field("aimposition", &machinegun::aimposition)
      .field("retractPos", &machinegun::retractPos)
      .field("aimFOV", &machinegun::aimFOV)
      .field("normalFOV", &machinegun::normalFOV)
      .field("weaponnormalFOV", &machinegun::weaponnormalFOV)
      .field("weaponaimFOV", &machinegun::weaponaimFOV)
      .field("speed", &machinegun::speed)
      .field("myAudioSource", &machinegun::myAudioSource)
      .field("fireAudioSource", &machinegun::fireAudioSource)
      .field("emptySound", &machinegun::emptySound)
      .field("fireSound", &machinegun::fireSound)
      .field("readySound", &machinegun::readySound)
      .field("reloadSound", &machinegun::reloadSound)
      .field("reload2Sound", &machinegun::reload2Sound)
      .field("bullet1", &machinegun::bullet1)
      .field("bullet2", &machinegun::bullet2)
      .field("bullet3", &machinegun::bullet3)
      .field("bullet4", &machinegun::bullet4)
      .field("bullet5", &machinegun::bullet5)
      .field("bullet6", &machinegun::bullet6)
      .field("bullet7", &machinegun::bullet7)
      .field("bullet8", &machinegun::bullet8)
      .field("projectilecount", &machinegun::projectilecount)
      .range(1, 32)
      .field("spreadNormal", &machinegun::spreadNormal)
      .field("spreadAim", &machinegun::spreadAim)
      .field("force", &machinegun::force)
      .field("damage", &machinegun::damage)
      .field("range", &machinegun::range)
      .field("recoil", &machinegun::recoil)
      .field("fireAnim", &machinegun::fireAnim)
      .field("fireAnimSpeed", &machinegun::fireAnimSpeed)
      .field("reload2Anim", &machinegun::reload2Anim)
      .field("reloadAnim", &machinegun::reloadAnim)
      .field("readyAnim", &machinegun::readyAnim)
      .field("hideAnim", &machinegun::hideAnim)
      .field("shell", &machinegun::shell)
      .field("shellPos", &machinegun::shellPos)
      .field("shellejectdelay", &machinegun::shellejectdelay)
      .field("ammo", &machinegun::ammo)
      .field("currentammo", &machinegun::currentammo)
      .field("clipSize", &machinegun::clipSize)
      .field("muzzle", &machinegun::muzzle)
      .field("muzzlesmoke", &machinegun::muzzlesmoke)
      .field("weaponcamera", &machinegun::weaponcamera)
      .requiredField("recoilCamera", &machinegun::recoilCamera)
      .field("runXrotation", &machinegun::runXrotation)
      .field("runYrotation", &machinegun::runYrotation)
      .field("runposition", &machinegun::runposition)
      .field("grenadethrower", &machinegun::grenadethrower)
      .field("meleeweapon", &machinegun::meleeweapon)
      .requiredField("rayfirer", &machinegun::rayfirer)
      .requiredField("player", &machinegun::player);
}

void machinegun::awake() {
  if (rayfirer) weaponfirer.reset(rayfirer->gameObject()->getComponent<raycastfire>());
  if (player) playercontrol.reset(player->gameObject()->getComponent<playercontroller>());
  myanimation.reset(getComponent<ClipPlayer>());
  if (recoilCamera) cameracontroller.reset(recoilCamera->gameObject()->getComponent<camerarotate>());
}

void machinegun::start() {
  clipSize = currentammo;
  normalFOV = ViewSettings::hipFieldOfView(normalFOV);
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
  if (myanimation) myanimation->stop();
  startup();
}

void machinegun::startup() {
  if (myAudioSource) myAudioSource->stop();
  if (fireAudioSource) fireAudioSource->stop();
  applyFirerNumbers();
  if (!inventory && player) inventory.reset(player->gameObject()->getComponent<weaponselector>());
  if (!inventory) inventory.reset(weaponselector::Instance());
  showAim(true);
  if (myanimation) {
    myanimation->stop();
    myanimation->play(readyAnim);
  }
  playOn(myAudioSource.get(), readySound);
  canaim = canfire = true;
}

void machinegun::onEnable() {
  // Every slot shares the one firer: coming back from another weapon must bring back this
  // gun's numbers, not leave the last gun's pellets and damage in it.
  applyFirerNumbers();
}

void machinegun::applyFirerNumbers() {
  WeaponKit::writeFirer(weaponfirer.get(), range, force, damage, projectilecount, inaccuracy);
}

void machinegun::update() {
  const float dt = Time::deltaTime();
  if (PlayerInput::button("Reload") && currentammo != clipSize && ammo >= 1) reload();
  updateFieldsOfView();
  if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
  if (inventory) inventory->currentammo = currentammo;
  handOffRequests();
  trackAimOnEnemy();
  updatePose(speed * dt);
  showCartridges();
  if (isreloading || !canfire) {
    showAim(true);
    return;
  }
  showAim(weaponnextfield != weaponaimFOV);
  if (triggerHeld()) shoot();
}

void machinegun::trackAimOnEnemy() {
  const bool onEnemy = weaponfirer && weaponfirer->aimsAtEnemy();
  if (onEnemy == aimOnEnemy_) return;
  aimOnEnemy_ = onEnemy;
  InGameProperties* hud = InGameProperties::Instance();
  if (!hud) return;
  if (onEnemy) hud->CrossAssistColor();
  else hud->CrossAimColor();
}

void machinegun::updateFieldsOfView() {
  const float t = std::clamp(2.0f * Time::deltaTime(), 0.0f, 1.0f);
  if (Camera* main = Camera::main()) main->fieldOfView += (nextField - main->fieldOfView) * t;
  if (weaponcamera) weaponcamera->fieldOfView += (weaponnextfield - weaponcamera->fieldOfView) * t;
}

void machinegun::handOffRequests() {
  if (PlayerInput::button("ThrowGrenade") && !clipPlaying() && inventory && inventory->grenade >= 1 && canfire &&
      Time::timeSinceLevelLoad() > inventory->lastGrenade + 1.0f) {
    inventory->lastGrenade = Time::timeSinceLevelLoad();
    startRoutine(throwHandOff());
  }
  if (PlayerInput::button("Melee") && !clipPlaying() && canfire) startRoutine(meleeHandOff());
}

void machinegun::updatePose(float step) {
  Transform* t = transform();
  const float dt = Time::deltaTime();
  if (retract) {
    canaim = canfire = false;
    t->setLocalPosition(math::moveTowards(t->localPosition(), retractPos, kRetractSpeed * dt));
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
  } else if (playercontrol && playercontrol->running) {
    canfire = false;
    t->setLocalPosition(math::moveTowards(t->localPosition(), runposition, step));
    wantedrotation = {runXrotation, runYrotation, 0.0f};
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
  } else {
    canfire = true;
    wantedrotation = Vec3(0.0f);
    const bool aiming = aimHeld() && canaim;
    inaccuracy = aiming ? spreadAim : spreadNormal;
    t->setLocalPosition(math::moveTowards(t->localPosition(), aiming ? aimposition : normalposition, step));
    weaponnextfield = aiming ? weaponaimFOV : weaponnormalFOV;
    nextField = aiming ? aimFOV : normalFOV;
  }
  t->setLocalRotation(math::slerp(t->localRotation(), math::euler(wantedrotation), math::clamp01(step * 3.0f)));
}

Transform* machinegun::cartridge(int index) const {
  const Ref<Transform>* all[kCartridges] = {&bullet1, &bullet2, &bullet3, &bullet4,
                                            &bullet5, &bullet6, &bullet7, &bullet8};
  return index >= 1 && index <= kCartridges ? all[index - 1]->get() : nullptr;
}

void machinegun::showCartridges() {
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
        playOn(myAudioSource.get(), emptySound);
      if (!triggerHeld()) canreload = true;
    }
  }
}

void machinegun::shoot() {
  if (clipPlaying()) {
    setVisible(nextbullet.get(), true);
    return;
  }
  setVisible(nextbullet.get(), false);
  Vec3 p = transform()->localPosition();
  p.z += Random::range(-0.05f, 0.05f);
  transform()->setLocalPosition(p);
  startRoutine(muzzleFlash());
  if (cameracontroller) cameracontroller->rotationY += recoil * Time::deltaTime() * 20.0f;
  if (weaponfirer) {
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
  startRoutine(ejectShell(shellejectdelay));
  if (currentammo < 1) reload();
}

void machinegun::reload() {
  if (clipPlaying() || !canreload || isreloading) return;
  const bool shortForm = (currentammo >= 1 && currentammo <= 6) || ammo < kShortReloadBelow;
  const std::string& clip = shortForm ? reload2Anim : reloadAnim;
  startRoutine(reloadRoutine(myanimation ? myanimation->length(clip) : 0.0f));
  playOn(myAudioSource.get(), shortForm ? reload2Sound : reloadSound);
  if (myanimation) myanimation->play(clip);
}

Routine machinegun::reloadRoutine(float length) {
  if (playercontrol) playercontrol->canclimb = false;
  isreloading = true;
  canaim = false;
  co_await wait(kRefillAt * length);
  // Rounds still in the magazine are dropped with it.
  const int m = std::min(clipSize, ammo);
  currentammo = m;
  ammo -= m;
  co_await wait((1.0f - kRefillAt) * length);
  isreloading = false;
  canaim = true;
  if (playercontrol) playercontrol->canclimb = true;
}

Routine machinegun::muzzleFlash() {
  if (muzzlesmoke)
    if (auto* smoke = muzzlesmoke->gameObject()->getComponent<ParticleSystem>()) smoke->emit(1);
  if (!muzzle) co_return;
  muzzle->setLocalEulerAngles({0.0f, 0.0f, Random::range(0.0f, 360.0f)});
  setVisible(muzzle.get(), true);
  co_await wait(kFlashTime);
  setVisible(muzzle.get(), false);
}

Routine machinegun::ejectShell(float delay) {
  co_await wait(delay);
  if (!shell || !shellPos) co_return;
  Ref<GameObject> clone(instantiate(shell.get(), shellPos->position(), shellPos->rotation()));
  co_await nextFrame();
  if (!clone) co_return;
  if (auto* body = clone->getComponent<Rigidbody>()) {
    body->addRelativeForce(kShellForce);
    body->addRelativeTorque(kShellTorque);
  }
  clone->transform()->setRotation(transform()->localRotation() * math::euler(0.0f, Random::range(-90.0f, 90.0f), 0.0f));
}

Routine machinegun::throwHandOff() {
  canfire = false;
  retract = true;
  co_await WeaponKit::showForItsClip(grenadethrower, "throwstuff");
  retract = false;
  canaim = canfire = true;
}

Routine machinegun::meleeHandOff() {
  if (!meleeweapon || meleeweapon->gameObject()->activeSelf()) co_return;
  retract = true;
  canfire = false;
  co_await WeaponKit::showForItsClip(meleeweapon, "melee");
  retract = false;
  canaim = canfire = true;
}

void machinegun::onDisable() {
  // The next weapon starts from the normal crosshair colour.
  if (aimOnEnemy_) {
    aimOnEnemy_ = false;
    if (InGameProperties* hud = InGameProperties::Instance()) hud->CrossAimColor();
  }
  // Switching weapons stops the routines; without this the gun would come back stuck mid-reload
  // or retracted, and the player could never climb again.
  if (isreloading) {
    isreloading = false;
    canaim = true;
    if (playercontrol) playercontrol->canclimb = true;
  }
  if (retract) {
    retract = false;
    canaim = canfire = true;
    if (!gameObject()->destroyPending()) {
      setVisible(grenadethrower.get(), false);
      setVisible(meleeweapon.get(), false);
    }
  }
}

bool machinegun::clipPlaying() const { return myanimation && myanimation->isPlaying(); }

void machinegun::playOn(AudioSource* source, const AssetRef<AudioClip>& sound) const {
  if (!source) return;
  source->setClip(sound);
  source->loop = false;
  source->volume = 1.0f;
  source->play();
}

void machinegun::showAim(bool show) const {
  if (inventory) inventory->ShowAim(show);
}

GF_REGISTER_COMPONENT(machinegun, "machinegun");
