#pragma once
#include "platform/core/Component.h"

/// The ground below the sniper perch: a player who steps off the perch and lands in it dies.
class SniperGroundTrigger : public engine::Component {
 public:
  float damage = 1000.0f;

  static void reflect(engine::TypeBuilder<SniperGroundTrigger>& t);
  void onTriggerEnter(engine::Collider* other) override;
};
