#pragma once
#include <vector>

#include "game_flow/Enemy.h"
#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// The campaign's level table and reward table; acts only when "Mode" is "Campaign".
class LevelsController : public engine::Component {
 public:
  static engine::Ref<LevelsController> _localInstance;
  /// The cached controller, looked up in the scene on first use.
  static LevelsController* Instance();

  /// The campaign soldiers; each spawn draws one at random.
  std::vector<engine::Ref<engine::GameObject>> enemyTemplates;
  /// Coin reward per campaign level, index level − 1.
  std::vector<int> levelReward;
  /// Campaign level records, index level − 1.
  std::vector<Enemy> levelData;
  /// This run's record index (level − 1); set at start in campaign mode only.
  int currentLevel = 0;
  /// Shows the reward of the level being played (both modes).
  UiTextRef totalCoins;
  /// Soldier deaths since the last batch woke; kept for the whole program run (one engine), so
  /// a retry or the next level starts from what the last one left.
  static int& deathCount();

  /// The reward of the record at `currentLevel`; 0 (logged) when the table has no such entry.
  int GetCurnt_LvlReward() const;
  /// Switch the off-screen indicators of the living soldiers on or off.
  void EnemiesIndicatorEnable();
  void EnemiesIndicatorDisable();
  /// The next batch of four (or all that are left), or victory when nobody is left.
  void NextEnemy();
  /// Switches off the aim outline of every living soldier.
  void EnemiesInList();

  static void reflect(engine::TypeBuilder<LevelsController>& t);
  /// Checked when the scene loads: a table of levels needs soldier templates to clone.
  std::string contentProblem() const;
  void start() override;
};
