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

  /// The sniper targets; each spawn draws one at random.
  std::vector<engine::Ref<engine::GameObject>> enemies;
  /// Sniper level records, index level − 1.
  std::vector<Enemies> levelManager;
  /// This run's record index (level − 1); set at start in sniper mode only.
  int currentLevel = 0;
  /// Scene objects hidden in sniper mode.
  std::vector<engine::Ref<engine::GameObject>> moveableObject;
  /// Scene objects shown in sniper mode.
  std::vector<engine::Ref<engine::GameObject>> enableObjects;
  /// Coin reward per sniper level, index level − 1.
  std::vector<int> missionReward;
  /// The ground below the perch; a trigger that is live only in sniper mode.
  engine::Ref<engine::GameObject> sniperGroundColider;

  /// One new target, or victory when nobody is left.
  void NextEnemy();

  /// Switch the off-screen indicators of the living targets on or off.
  void EnemiesIndicatorEnable();
  void EnemiesIndicatorDisable();

  static void reflect(engine::TypeBuilder<LevelsControllerSniper>& t);
  /// Checked when the scene loads: a table of levels needs target templates to clone.
  std::string contentProblem() const;
  void start() override;
};
