#pragma once
#include <vector>

#include "game_flow/Enemies.h"
#include "platform/core/Component.h"

/// The sniper mode's level table and reward table; acts only when "Mode" is "Sniper".
class LevelsControllerSniper : public engine::Component {
 public:
  static engine::Ref<LevelsControllerSniper> localinstance;
  /// The cached controller, looked up in the scene on first use.
  static LevelsControllerSniper* Instance();

  /// Sniper level records, index level − 1.
  std::vector<Enemies> levelManager;
  /// Coin reward per sniper level, index level − 1.
  std::vector<int> missionReward;

  /// Switch the off-screen indicators of the living targets on or off.
  void EnemiesIndicatorEnable();
  void EnemiesIndicatorDisable();

  static void reflect(engine::TypeBuilder<LevelsControllerSniper>& t);
};
