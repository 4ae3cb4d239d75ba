/*
 * Stateless helpers that the weapon slots call for views, sounds, flashes, shells, recoil and the
 * shared firer. Plain functions finish at once, while the routines wait and then act again, so the
 * slot must start them as routines. Those take their references by value and test them again after
 * waiting, because an object can go away meanwhile. Missing optional parts are skipped.
 */
#include "player/WeaponKit.h"

#include <algorithm>

#include "effects/CasingPool.h"
#include "effects/MuzzleFlash.h"
#include "effects/ShellCasing.h"
#include "game_flow/GameKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "player/camerarotate.h"
#include "player/raycastfire.h"

using namespace engine;

namespace WeaponKit {

namespace {
constexpr float kFlashTime = 0.05f;
const Vec3 kShellForce{60.0f, 70.0f, 0.0f};
const Vec3 kShellTorque{500.0f, 20.0f, 800.0f};
// The frame the kicks were tuned at.
constexpr float kKickFrame = 1.0f / 60.0f;
constexpr float kKickDegreesPerRecoilSecond = 20.0f;
}  // namespace

void setVisible(Transform* part, bool visible) {
  if (part) part->gameObject()->setActive(visible);
}

void setVisible(GameObject* part, bool visible) {
  if (part) part->setActive(visible);
}

// Closes a share of the remaining gap each frame: at 0.02 s the share is 0.04, so going from 65 to
// 45 degrees starts with 0.8 degrees and slows down. The clamp keeps frames longer than half a
// second from overshooting.
void blendFieldsOfView(float mainTarget, Camera* weaponCamera, float weaponTarget) {
  const float t = std::clamp(2.0f * Time::deltaTime(), 0.0f, 1.0f);
  if (Camera* main = Camera::main()) main->fieldOfView += (mainTarget - main->fieldOfView) * t;
  if (weaponCamera) weaponCamera->fieldOfView += (weaponTarget - weaponCamera->fieldOfView) * t;
}

void playOnce(AudioSource* source, const AssetRef<AudioClip>& sound, float volume) {
  if (!source) return;
  source->setClip(sound);
  source->loop = false;
  // Clip, loop and volume stay set on the source after the sound ends.
  source->volume = volume;
  source->play();
}

// Only a stored value of exactly 1 turns effects on; any other value mutes them.
float sfxVolume() { return GameKeys::get(GameKeys::SfxVolume) == 1 ? 1.0f : 0.0f; }

Routine muzzleFlash(Ref<Transform> muzzle, Ref<Transform> smoke, bool realtime) {
  if (smoke)
    if (auto* puff = smoke->gameObject()->getComponent<ParticleSystem>()) puff->emit(1);
  // The smoke has already puffed by now, so a weapon without a muzzle still smokes.
  if (!muzzle) co_return;
  if (auto* flash = muzzle->gameObject()->getComponent<MuzzleFlash>()) {
    flash->flash();
    co_return;
  }
  muzzle->setLocalEulerAngles({0.0f, 0.0f, Random::range(0.0f, 360.0f)});
  setVisible(muzzle.get(), true);
  // Real time keeps the flash at 0.05 s even when game time is slowed.
  if (realtime) co_await waitRealtime(kFlashTime);
  else co_await wait(kFlashTime);
  setVisible(muzzle.get(), false);
}

Routine ejectShell(Ref<GameObject> shell, Ref<Transform> at, float delay, Ref<Transform> turnFrom) {
  co_await wait(delay);
  // Tested after the delay, not before, since the weapon may be gone by the time the case should
  // fly.
  if (!shell || !at) co_return;
  if (shell->getComponent<ShellCasing>()) {
    // Cases leave with the runner's speed, or the player would run into his own.
    auto* runner = at->gameObject()->getComponentInParent<CharacterController>();
    CasingPool::current()->eject(shell.get(), *at, runner ? runner->velocity() : Vec3(0.0f));
    co_return;
  }
  Ref<GameObject> clone(instantiate(shell.get(), at->position(), at->rotation()));
  co_await nextFrame();
  // The clone has lived for a frame before it is pushed, so it may already be gone.
  if (!clone) co_return;
  if (auto* body = clone->getComponent<Rigidbody>()) {
    // The push is along the clone's own axes, which start out as those of `at`: turning `at`
    // changes where cases fly.
    body->addRelativeForce(kShellForce);
    body->addRelativeTorque(kShellTorque);
  }
  if (turnFrom)
    clone->transform()->setRotation(turnFrom->localRotation() * math::euler(0.0f, Random::range(-90.0f, 90.0f), 0.0f));
}

// A recoil of 5 gives 5 × 1/60 × 20, about 1.67 degrees.
float kickDegrees(float recoil) { return recoil * kKickFrame * kKickDegreesPerRecoilSecond; }

// Adds the whole kick in one go, with no frame time in it, so call it once per shot and not every
// frame.
void kick(camerarotate* look, float recoil) {
  if (look) look->rotationY += kickDegrees(recoil);
}

// The numbers stay in the firer until the next write, so a slot must write its own before it
// fires.
void writeFirer(raycastfire* firer, float range, float force, float damage, int pellets, float spread) {
  if (!firer) return;
  firer->range = range;
  firer->force = force;
  firer->damage = damage;
  firer->projectilecount = pellets;
  firer->inaccuracy = spread;
}

float defaultClipLength(Transform* part) {
  if (!part) return 0.0f;
  auto* clips = part->gameObject()->getComponentInChildren<ClipPlayer>(true);
  return clips ? clips->length(clips->defaultClip()) : 0.0f;
}

// `message` is a copy because the routine outlives the call that passed it. If the routine is
// stopped during the wait, the last line never runs and the part stays visible;
// `Rifle::endHandOffOnSwitch` and `PunchHit::onDisable` hide it for that case. A part without a
// clip gives a wait of 0 s.
Routine showForItsClip(Ref<Transform> part, std::string message) {
  setVisible(part.get(), true);
  if (part) part->gameObject()->broadcastMessage(Name(message), {}, true);
  co_await wait(defaultClipLength(part.get()));
  setVisible(part.get(), false);
}

}  // namespace WeaponKit
