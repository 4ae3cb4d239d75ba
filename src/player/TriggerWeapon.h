#pragma once
#include "platform/core/Component.h"

class weaponselector;

/// A weapon pickup lying in the level: it spins, offers its slot to the player standing in its
/// trigger (tag "PickUpWeapon") and disappears after `DestoryTime` seconds.
class TriggerWeapon : public engine::Component {
 public:
  /// Slot the pickup gives.
  int weaponNumber = 0;
  /// The player; found by the name "PlayerController" when unset.
  engine::Ref<engine::GameObject> player;
  /// Lifetime of the pickup, and of the pick-up button after touching it.
  float DestoryTime = 30.0f;
  /// Spin axis in the pickup's own frame.
  engine::Vec3 WeaponRotate{0, 1, 0};
  /// Degrees per frame.
  float RotationSpeed = 1.0f;

  static void reflect(engine::TypeBuilder<TriggerWeapon>& t);
  void start() override;
  void lateUpdate() override;

 private:
  engine::Ref<weaponselector> inventory;
};
