#pragma once
#include "Skirmark/SoldierState.h"
#include "platform/anim/GroundVelocity.h"
#include "platform/core/Component.h"

namespace engine {
class Animator;
}

namespace Skirmark {

class BaseScript;
class GunScript;
class HealthScript;
class TargetScript;

/// Plays a soldier's body from what it does: the legs' controller (on the root) gets the gait
/// picked from the body's own ground velocity and the pace that keeps planted feet still; the
/// upper body's (on the chest) gets carry, aim, reload, shots, flinches and staggers. After the
/// clips have posed the rig, the chest turns to the target, so a soldier fires where it looks
/// whichever way its legs walk. Death stops both, and the ragdoll starts from the pose.
class SoldierAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> legs;
  engine::Ref<engine::Animator> upper;
  engine::Ref<engine::Transform> chest;
  /// Ground speed of each moving gait's clip at speed 1 (m/s): the clip plays at the body's
  /// speed over this.
  float walkClipSpeed = 1.1f;
  float runClipSpeed = 3.6f;
  float backClipSpeed = 1.0f;
  float strafeClipSpeed = 1.8f;
  float crouchClipSpeed = 0.8f;
  float reloadClipLength = 2.2f;
  /// Below this the soldier stands; above `runFrom` a forward walk becomes a run.
  float standBelow = 0.25f;
  float runFrom = 1.9f;
  /// Furthest the chest turns from the hips to aim (degrees), and up or down.
  float maxAimYaw = 110.0f;
  float maxAimPitch = 60.0f;
  /// Beyond these distances from the main camera the clips step every second / third frame
  /// (the chest still aims every frame).
  float halfRateFrom = 25.0f;
  float thirdRateFrom = 50.0f;

  static void reflect(engine::TypeBuilder<SoldierAnimation>& t);
  void awake() override;
  void lateUpdate() override;

  /// The gait the legs play now ("Gait" of the legs' controller).
  int gait() const { return gait_; }
  /// The body's smoothed ground velocity.
  const engine::Vec3& velocity() const { return ground_.value(); }

 private:
  void driveLegs();
  void driveUpper();
  void aimChest(float dt);
  void pickUpdateRate();
  /// 0 front, 1 back, 2 left, 3 right: where the soldier's attacker stands.
  int hitSide() const;

  engine::Ref<BaseScript> mind_;
  engine::Ref<GunScript> gun_;
  engine::Ref<HealthScript> health_;
  engine::Ref<TargetScript> target_;
  engine::GroundVelocity ground_;
  int gait_ = 0;
  SoldierState lastState_ = SoldierState::Idle;
  bool stepPending_ = false;
  int lastShots_ = 0;
  float lastHealth_ = 0.0f;
  float aimWeight_ = 0.0f;
  int phase_ = 0;
};

}  // namespace Skirmark
