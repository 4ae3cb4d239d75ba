#pragma once
#include "platform/core/Component.h"

/// Sets a fire going on its object at the first damage it takes (a holed fuel barrel burns
/// until it blows): shows `fire`, kept inactive until then.
class DamageFire : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fire;

  static void reflect(engine::TypeBuilder<DamageFire>& t);
  /// Named message "Damage": any positive amount lights the fire.
  void Damage(float amount);
  bool burning() const { return fire && fire->activeSelf(); }
};
