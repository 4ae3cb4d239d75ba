#pragma once
#include <string>
#include <vector>

#include "game_flow/GameKeys.h"
#include "game_flow/UiText.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Slider;
}
class Weapon_Manager;

/// The main menu: switches its panels, takes the mode, campaign map, team-deathmatch map and
/// level from the clicked buttons, locks the level grids from the stored progress, shows the
/// coin balance and the zombie records, and loads the chosen level behind a two-second bar.
/// The choice reaches the level scene only through the preference store.
class MenuManager : public engine::Component {
 public:
  /// Main panel indices the code relies on.
  enum Panel {
    FirstPanel = 0, AfterEquipPanel = 1, CampaignPanel = 2, ZombiePanel = 3, SniperPanel = 4, TdmPanel = 5,
    MatchMakingPanel = 6, ShopPanel = 7, ExitPanel = 8, ShopHiddenPanel = 9, LoadingPanel = 10,
    DailyRewardPanel = 11, NoNetworkPanel = 14
  };
  /// Build index of the training ground, when the project has one.
  static constexpr int kTrainingScene = 5;
  static constexpr std::string_view kTrainingMode = "Training";
  /// True when the project lists the training ground's scene.
  static bool hasTrainingScene();
  static constexpr float kLoadingSeconds = 2.0f;
  static constexpr float kMatchMakingSeconds = 13.0f;

  static engine::Ref<MenuManager> localInstance;
  /// The cached menu, looked up in the loaded scene when none is cached.
  static MenuManager* Instance();

  std::vector<engine::Ref<engine::GameObject>> reference;
  std::vector<engine::Ref<engine::GameObject>> customPanelRef;
  /// One level grid per campaign map: 0 "CityArea", 1 "NukeArea", 2 "OctaneGhost".
  std::vector<engine::Ref<engine::GameObject>> campaignMapLevels;
  std::vector<engine::Ref<engine::GameObject>> selectedMap;
  std::vector<UiTextRef> coinsText;
  engine::Ref<engine::Slider> loadingSlider;
  UiTextRef loadingProgress;
  /// Mode highlights: 0 Campaign, 1 Sniper, 2 Zombie, 3 MultiPlayer.
  std::vector<engine::Ref<engine::GameObject>> modeClicked;
  std::vector<engine::Ref<engine::GameObject>> levelsCity;
  std::vector<engine::Ref<engine::GameObject>> levelsNuke;
  std::vector<engine::Ref<engine::GameObject>> levelsOctane;
  std::vector<engine::Ref<engine::GameObject>> levelsSniper;
  std::vector<engine::Ref<engine::GameObject>> levelsZombie;
  /// Team-deathmatch map markers: 0 and 2 belong to "Map1", 1 and 3 to the other map.
  std::vector<engine::Ref<engine::GameObject>> tdmModeSelected;
  engine::Ref<Weapon_Manager> weaponManager;
  UiTextRef MaxKillsTXT;
  UiTextRef MAXTime;
  UiTextRef MAXWaves;
  /// The mode-selection button of the training ground; hidden when the project has no such scene.
  engine::Ref<engine::GameObject> trainingButton;
  /// Labels that name the stored mode and map, for the player's eye.
  UiTextRef currentModeText;

  // ---- panels ----
  void EnablePanel(int x);
  void CustomEnableReference(int x);
  void BackCustom();
  void Exit();
  void GameQuit();
  void CashShown();
  /// The main panel last shown with EnablePanel.
  int currentPanelIndex() const { return currentPanel; }
  /// True while an overlay panel covers the main panels.
  bool overlayShown() const;

  // ---- mode and maps ----
  void SelectMode();
  void CurrentMode();
  void CheckSelectedMode(int clicked);
  void SelectCampaignMap(int x);
  void MapSelectionIndex(int x);
  /// Grid index of the stored campaign map (0 when it names none), so that the grid on show is
  /// the map the level buttons will play.
  static int storedMapIndex();
  void SelectTdmEnv();
  void GoToMatchMaking();
  /// Leaves the matchmaking wait without starting the match.
  void CancelMatchMaking();
  void CurrentModeAnalytics();
  /// Writes "Mode" = "Training" and loads the training ground.
  void StartTraining();

  // ---- level start ----
  void OctaneLevelIndex(int x);
  void NukeLevelIndex(int z);
  void CityLevelIndex(int z);
  void LevelsIndexSniper(int w);
  void LevelsIndexZombie(int s);
  void SetLevel();
  void SetLevel2();
  void SetLevel3();
  void SetSniperLevel();
  void SetZombieLevel();
  /// Quick play of the stored selection: the next level of the stored mode (and map).
  void QuickPlay();
  void SceneLoadShipment();
  void SceneLoadIcebox();
  /// Two-second bar on the loading panel, then the level scene.
  engine::Routine LoadingScene(int sceneIndex);

  // ---- other ----
  void UpdateLvlsUI();
  void UpdateZombiesStats();
  /// The delayed end of the matchmaking wait.
  void StartMatch();

  static void reflect(engine::TypeBuilder<MenuManager>& t);
  void start() override;
  void lateUpdate() override;

 private:
  void showTdmMarkers();
  void showModeHighlight();
  void showCurrentSelection();
  /// Opens the daily-reward panel when a slot is ready or day 1 was never claimed.
  void offerDailyReward();
  void startLevel(const GameKeys::IntKey& key, int level, int scene);
  void quickPlay(const GameKeys::IntKey& levelKey, const GameKeys::IntKey& selectedKey, std::string_view mode,
                 std::string_view map);
  std::string selectedName() const;

  int currentPanel = 0;
  bool loading_ = false;
};
