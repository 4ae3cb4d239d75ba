#pragma once
#include "platform/core/Component.h"

/// A thrown grenade: goes off when its fuse runs out, or at once when hits have worn it down.
class grenade : public engine::Component {
 public:
  /// Cloned where the grenade is when it goes off.
  engine::Ref<engine::GameObject> explosion;
  /// Fuse, seconds from the first frame.
  float waitTime = 2.0f;
  float hitpoints = 50.0f;

  static void reflect(engine::TypeBuilder<grenade>& t);

  /// Takes `damage` off the hit points (named message "Damage": punches, swings, shots).
  void Damage(float damage);
  void start() override;
  void update() override;

 private:
  engine::Routine fuse();
  void explode();
  bool exploded_ = false;
};
