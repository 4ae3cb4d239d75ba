#pragma once
#include "platform/core/Component.h"

namespace Rotwalk {

/// A trigger volume that hurts the zombies standing in it, one region-wide timer for all.
class AIDamageRegion : public engine::Component {
 public:
  int DamagePerSecond = 2;
  float _timer = 1.0f;

  void start() override { _timer = 1.0f; }
  void onTriggerStay(engine::Collider* other) override;

  static void reflect(engine::TypeBuilder<AIDamageRegion>& t) {
    t.field("DamagePerSecond", &AIDamageRegion::DamagePerSecond);
  }
};

}  // namespace Rotwalk
