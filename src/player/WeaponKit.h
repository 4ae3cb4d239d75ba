#pragma once
// Small pieces every weapon slot shares: showing parts, easing the two views' angles, one-shot
// sounds, the muzzle flash and the ejected shell.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine
class raycastfire;
class camerarotate;

namespace WeaponKit {

void setVisible(engine::Transform* part, bool visible);
void setVisible(engine::GameObject* part, bool visible);
/// Eases the main camera and `weaponCamera` towards their angles by clamp(2 × frame time, 0, 1).
void blendFieldsOfView(float mainTarget, engine::Camera* weaponCamera, float weaponTarget);
/// Plays `sound` once on `source` at `volume`.
void playOnce(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& sound, float volume = 1.0f);
/// The stored effects volume: 1 on, 0 off.
float sfxVolume();
/// Puffs the smoke and fires the muzzle's MuzzleFlash; a muzzle without one is turned at
/// random and shown for 0.05 s (real time when `realtime`).
engine::Routine muzzleFlash(engine::Ref<engine::Transform> muzzle, engine::Ref<engine::Transform> smoke, bool realtime);
/// After `delay`, throws a case of `shell` out of `at`: from the scene's CasingPool when the
/// template is a ShellCasing, else as a clone flicked out to the right, spinning (with `turnFrom`
/// the clone then takes that part's local rotation, turned at random by up to 90° about y).
engine::Routine ejectShell(engine::Ref<engine::GameObject> shell, engine::Ref<engine::Transform> at, float delay,
                           engine::Ref<engine::Transform> turnFrom = {});

/// Lifts `look` by one shot's kick: the look's formula (frame time × `recoil` × 20 degrees)
/// taken at a 60 fps frame, so a shot kicks the same at any frame rate.
void kick(camerarotate* look, float recoil);
/// Degrees that kick lifts the view.
float kickDegrees(float recoil);

/// Writes a weapon's numbers into the shared firer (every slot fires through the one firer).
void writeFirer(raycastfire* firer, float range, float force, float damage, int pellets, float spread);
/// Length of the default clip on `part` or its children; 0 without one.
float defaultClipLength(engine::Transform* part);
/// Shows `part` (the grenade thrower, the swing), sends it `message` down its hierarchy
/// (a receiver required), waits for its clip and hides it again.
engine::Routine showForItsClip(engine::Ref<engine::Transform> part, std::string message);

}  // namespace WeaponKit
