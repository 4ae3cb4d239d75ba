#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "game_flow/UiText.h"

class InGameProperties;
class playercontroller;
struct LevelRoute;

/// The level run of a level scene: starts the level the store names, places the player, shows
/// the panels and carries the run to victory, defeat, restart, the menu or the next level.
/// Its object comes after the player and the level controllers in scene order, so that their
/// creation steps have run when the level start reads them.
class GameManager : public engine::Component {
 public:
  /// Panel indices of `reference`.
  enum Panel { InPlay = 0, PausePanel = 1, VictoryPanel = 2, DefeatPanel = 3, LoadingPanel = 4, RankUpPanel = 5,
               TdmVictoryPanel = 6, TdmDefeatPanel = 7 };

  static engine::Ref<GameManager> localInstance;
  /// The scene's single level run, looked up on every read.
  static GameManager* Instance();

  /// The level's panels; exactly one is shown at a time.
  std::vector<engine::Ref<engine::GameObject>> reference;
  /// The victory panel's next-level button; hidden on a mode's last level.
  engine::Ref<engine::GameObject> nextState;
  engine::Ref<engine::GameObject> winEffect;
  engine::Ref<engine::GameObject> defeatEffect;
  /// 1-based level of this run.
  int currentLevel = 0;
  /// The unlock counter as read back after a victory.
  int selectedLevel = 0;
  UiTextRef ZombiesKills;
  UiTextRef levelNumber;
  UiTextRef totalKill;
  /// The defeat panel's count of soldiers still standing (optional).
  UiTextRef enemiesLeft;
  engine::Ref<engine::GameObject> levelNumberG;
  engine::Ref<engine::GameObject> totalKillG;
  UiTextRef selectedMode;
  UiTextRef rankUp;
  engine::Ref<playercontroller> playerController;
  engine::Ref<InGameProperties> gameProperties;
  /// Rate-us counter; survives scene loads.
  static int _levelCountStored;
  int rateUsPanelIndex = 0;
  engine::Ref<engine::GameObject> zombieLookTrackpad;
  engine::Ref<engine::GameObject> SimpleLookTrackpad;
  /// The double-reward buttons of the end panels.
  std::vector<engine::Ref<engine::GameObject>> rewardBtns;
  /// Rank points gained in this run.
  int rankPoint = 0;

  /// Victory: stats step, reward, unlock, complete event, then the timed panels.
  void GameComplete();
  /// Defeat: effect, then the defeat panel 2 s later.
  void GameFail();
  /// Zombie mode's best values, kept when the player dies.
  void BEST_ZOMBIES_KILLS();
  void Pause();
  void Resume();
  /// Reloads this level scene.
  void Restart();
  /// Back to the menu.
  void Home();
  /// Writes the next level of this mode and loads its scene.
  void Next();
  /// Hides every panel, then shows the one at `index`.
  void EnableReference(int index);
  /// Enemy indicators on or off, by mode.
  void IndicatorEnable();
  void IndicatorDisable();

  // The timed steps of the end of a run (delayed calls by name).
  void PlayerRank();
  void VictoryCrates();
  void VictoryRanKUp();
  void RankPanelActive();
  void VictoryStats();
  void ShipmentStats();
  void IceboxStats();
  /// The HUD's ENEMIES counter and the defeat panel's count: soldiers of the level still alive.
  void ShowEnemiesLeft(size_t count);
  /// CityArea's victory step: reward, "Unlock3" and "SelectedLevel3", no analytics event.
  void CityStats();
  void SniperStats();
  void ZombieStats();
  void DefeatAnalytics();
  /// Raises the counter under `key` by one while it is below `currentLevel`.
  void UnlockNewLvl(const std::string& key);
  engine::Routine Fail();
  engine::Routine LoadAsynchronously(int sceneIndex);
  engine::Routine RateUsPanelDelay();

  static void reflect(engine::TypeBuilder<GameManager>& t);
  void awake() override;

 private:
  void startCampaign();
  void startSniper();
  void startZombie();
  void startAnyMode();
  engine::Routine showObjective();
  void placePlayer(engine::Transform* spawn, int grenades);
  void hideNextOnLastLevel(const LevelRoute& route);
  void recordVictory(const LevelRoute& route, bool creditReward);
  void winEffectPanelStep(const char* next);
  void sendLevelStart(const LevelRoute& route);
};
