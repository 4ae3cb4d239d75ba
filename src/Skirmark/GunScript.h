#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
}
class MuzzleFlash;

namespace Skirmark {

/// A soldier's gun: fires bursts of bullets at an aim point with cadence, spread and reloads.
/// A shot lands near the aim point with the odds `accuracy`; the others pass beside it.
class GunScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bulletTemplate;
  /// Where bullets leave the barrel; the gun's own object when unset.
  engine::Ref<engine::Transform> muzzle;
  /// Shown at every shot; none when unset.
  engine::Ref<MuzzleFlash> flash;
  /// Given to every bullet: objects with this tag take no damage from it.
  std::string friendlyTag = "HitBox";
  /// Shots per second within a burst.
  float fireRate = 7.0f;
  int burstMin = 3;
  int burstMax = 5;
  /// Seconds between bursts.
  float burstPause = 1.4f;
  int magazine = 24;
  float reloadTime = 2.2f;
  /// Chance that a shot is on target, 0 to 1.
  float accuracy = 0.25f;
  /// Beyond this distance the odds of a hit fall with distance (0: they never do).
  float accurateRange = 0.0f;
  /// Cone of a shot on target, degrees.
  float hitSpread = 0.6f;
  /// How far beside the aim point a missed shot passes, metres.
  float missDistanceMin = 0.8f;
  float missDistanceMax = 2.0f;
  engine::AssetRef<engine::AudioClip> fireSound;
  engine::Ref<engine::AudioSource> audioSource;

  /// Keeps firing bursts at `point` while called each frame; stops when `hold` is called.
  void fireAt(const engine::Vec3& point);
  /// Stops firing (the burst in progress ends).
  void hold();
  /// Starts a reload unless one runs or the magazine is full.
  void Reload();
  bool reloading() const { return reloadLeft_ > 0.0f; }
  int ammo() const { return ammo_; }
  /// Bullets fired since the gun woke, for tests and tuning.
  int shotsFired() const { return shots_; }
  /// Fires one bullet at `point` now, with the gun's odds of landing.
  void fireOnce(const engine::Vec3& point);

  static void reflect(engine::TypeBuilder<GunScript>& t);
  void awake() override;
  void update() override;

 private:
  /// The odds that a shot at a point `distance` away is on target.
  float hitOdds(float distance) const;
  engine::Vec3 shotDirection(const engine::Vec3& from, const engine::Vec3& point) const;

  engine::Vec3 aim_{0.0f};
  bool wantsFire_ = false;
  int ammo_ = 0;
  int burstLeft_ = 0;
  float cooldown_ = 0.0f;
  float reloadLeft_ = 0.0f;
  int shots_ = 0;
  bool friendlySide_ = false;
};

}  // namespace Skirmark
