#pragma once
#include "platform/core/Component.h"

/// The player's weapon slots and the ammunition and grenade counters.
class weaponselector : public engine::Component {
 public:
  static engine::Ref<weaponselector> LocalInstance;
  /// The scene's single inventory, looked up on every read.
  static weaponselector* Instance();

  /// Grenades in hand.
  int grenade = 10;

  static void reflect(engine::TypeBuilder<weaponselector>& t);
  void awake() override;
};
