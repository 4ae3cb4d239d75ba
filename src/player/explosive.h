#pragma once
#include "platform/core/Component.h"

/// A shootable barrel or charge: takes damage and, once spent, leaves its explosion behind.
class explosive : public engine::Component {
 public:
  float hitpoints = 100.0f;
  /// Cloned where the explosive stood when it goes off.
  engine::Ref<engine::GameObject> explosion;
  /// Kept for content; the explosion's own component decides the push.
  float power = 100.0f;

  static void reflect(engine::TypeBuilder<explosive>& t);

  /// Takes `d` off the hit points (named message "Damage" and direct calls alike).
  void Damage(float d);
  void update() override;

};
