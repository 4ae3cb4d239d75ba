#pragma once
#include <vector>

#include "game_flow/EnemyRoster.h"
#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// Runs the team deathmatch: the player and three allies against four enemies, replacements
/// for the fallen, the player's respawn, the two scores, the end by kills or by the clock, and
/// the match reward with its double.
class TeamDeathManager : public engine::Component {
 public:
  static engine::Ref<TeamDeathManager> localinstance;
  /// The cached match controller, looked up in the scene on first use.
  static TeamDeathManager* Instance();

  /// The side that reaches this many kills wins; the enemies need one more (the game's rule).
  static constexpr int kWinningKills = 30;
  static constexpr int kReward = 750;

  engine::Ref<engine::GameObject> enemyTeam;
  engine::Ref<engine::GameObject> playerTeam;
  engine::Ref<engine::GameObject> player;
  std::vector<engine::Ref<engine::Transform>> playerSpawnPoints;
  std::vector<engine::Ref<engine::Transform>> enemyTeamSpawnPoints;
  std::vector<engine::Ref<engine::Transform>> playerTeamSpawnPoints;
  EnemyRoster::Soldiers playerTeamList;
  EnemyRoster::Soldiers enemyTeamList;
  /// Enemies killed this match: the player team's score.
  static int enemyDeathCount;
  /// Deaths of the player and the allies this match: the enemy team's score.
  static int playerDeathCount;
  std::vector<UiTextRef> playerStats;
  std::vector<UiTextRef> enemyStats;
  /// The match reward on the victory (0) and defeat (1) panels.
  std::vector<UiTextRef> matchReward;
  std::vector<UiTextRef> matchDoubleReward;
  /// The "respawning" overlay.
  engine::Ref<engine::GameObject> playerRespawn;
  /// Control sets hidden in team deathmatch.
  std::vector<engine::Ref<engine::GameObject>> controller;
  /// The team-deathmatch HUD, shown only in this mode.
  std::vector<engine::Ref<engine::GameObject>> tDmEnable;
  bool isplayerDead = false;
  bool tdmReward = false;
  /// Cover in front of the spawn areas, kept inactive in the content and shown only in a match.
  std::vector<engine::Ref<engine::GameObject>> spawnShields;
  /// Seconds a fresh arrival (soldier or player) cannot be hurt.
  float spawnProtection = 3.0f;
  /// Seconds a fallen soldier's body stays before it is cleared away.
  float bodyRemoveDelay = 8.0f;

  /// The player's hit points reached 0; repeated calls are ignored until the respawn.
  void PlayerDead();
  /// A soldier of the player's team (or of the enemy team) fell.
  void PlayerTeamDead(engine::Transform* soldier);
  void EnemyTeamDead(engine::Transform* soldier);
  /// The match clock ran out: the kill counts decide (a tie is a victory).
  void TimerStats();
  /// The off-screen indicator of every living enemy on or off.
  void EnableIndicator();
  void DisableIndicator();
  /// Pause panel: play on with the HUD back.
  void Resume();
  /// End-panel buttons: play again, or back to the menu.
  void Continue();
  void LeftMatch();
  /// Records that the double reward was asked for.
  void RewardedVideo();
  /// Pays the double reward (after a completed rewarded advertisement).
  void DoubleTDM_Reward();
  /// The delayed replacement of a fallen enemy.
  void SpawnEnemyReplacement();

  /// True once a victory or defeat has begun.
  bool matchOver() const { return matchOver_; }

  static void reflect(engine::TypeBuilder<TeamDeathManager>& t);
  void awake() override;
  void start() override;
  void update() override;

 private:
  void startMatch();
  engine::GameObject* spawnSoldier(const engine::Ref<engine::GameObject>& templ, engine::Transform* at,
                                   EnemyRoster::Soldiers& list, bool friendly);
  engine::Transform* randomPoint(const std::vector<engine::Ref<engine::Transform>>& points) const;
  void placePlayer();
  void UpdateScores();
  void showScores(int playerSide, int enemySide);
  void showRespawnCountdown(float secondsLeft) const;
  void soldierFell(engine::Transform* soldier, EnemyRoster::Soldiers& list);
  engine::Routine Respawn();
  engine::Routine Victory();
  engine::Routine Defeat();
  /// Both endings: the effect, the panel after its delay in real time, the reward, play stopped.
  engine::Routine MatchEnd(bool victory);
  void finish(int panel, int textIndex, bool victory);

  bool matchOver_ = false;
  bool indicatorsOn_ = true;
};
