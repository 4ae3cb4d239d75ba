#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Camera;
class ClipPlayer;
}  // namespace engine
class raycastfire;
class playercontroller;
class weaponselector;

/// The fists, a weapon slot of their own: punches on "Knife" through the shared firer and
/// grenade throws on "ThrowGrenade"; no crosshair, no aim button, no ammunition.
class PunchHit : public engine::Component {
 public:
  engine::Vec3 normalposition{0.0f};
  float speed = 2.0f;
  engine::Ref<engine::Transform> player;
  /// Ready sound; punch sound.
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::Ref<engine::AudioSource> fireAudioSource;
  /// Clip names on the fists' clip player.
  std::string fireAnimsA;
  std::string hideA;
  float normalFOV = 65.0f;
  float weaponnormalFOV = 32.0f;
  float fireAnimSpeed = 1.1f;
  float inaccuracy = 0.02f;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 2.0f;
  engine::Vec3 retractPos{0.0f};
  engine::Ref<engine::Transform> rayfirer;
  engine::Ref<engine::Transform> grenadethrower;
  float runXrotation = 20.0f;
  float runYrotation = 0.0f;
  engine::Vec3 runposition{0.0f};
  engine::Ref<engine::Camera> weaponcamera;

  static void reflect(engine::TypeBuilder<PunchHit>& t);
  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

  /// Back from a switch (named message "doNormal"): ready again.
  void doNormal();
  /// Before a switch (named message "doRetract"): the fists drop out of view.
  void doRetract();
  /// One punch now, as "Knife" gives; false when a clip still plays.
  bool strike();
  /// Seconds a punch takes, from the strike to the fists at rest again.
  float strikeLength() const;

 private:
  void startup();
  void updateFieldsOfView();
  void updatePose(float step);

  engine::Routine strikeAfter(float delay);
  engine::Routine throwRoutine();
  bool clipPlaying() const;

  bool isA = true;
  bool retract = false;
  engine::Vec3 wantedrotation{0.0f};
  engine::Ref<raycastfire> weaponfirer;
  engine::Ref<weaponselector> inventory;
  engine::Ref<playercontroller> playercontrol;
  engine::Ref<engine::ClipPlayer> myanimation;
};
