#pragma once
#include "platform/core/Component.h"
#include "game_flow/UiText.h"

/// The player's first-person body: movement, hit points and death.
class playercontroller : public engine::Component {
 public:
  /// Health bar: green, red at 10 hit points or fewer.
  UiImageRef HealthBar;

  /// Zombie mode's best survival time and wave, kept when the player dies.
  static void BEST_OTHER_ZOMBIES_STATS();

  static void reflect(engine::TypeBuilder<playercontroller>& t);
};
