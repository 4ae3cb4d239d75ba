/*
 * Drives the main menu: which panel is open, which mode, map and level are stored, and how a scene
 * gets started. Button messages write a choice to GameKeys and refresh the markers and labels from
 * there, so the stored keys are the shared state between the selection methods and QuickPlay.
 * Panel changes go through EnablePanel, which also calls off a pending match. Level starts end in
 * LoadingScene, which fills a timed bar and then loads the scene. start must run first, since it
 * restores the clock that this bar counts on.
 */
#include "front_end/MenuManager.h"

#include <algorithm>
#include <cmath>

#include "front_end/CoinCounter.h"
#include "front_end/DailyReward.h"
#include "front_end/LvlBtn.h"
#include "front_end/Weapon_Manager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/SceneInstance.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "player/PlayerUi.h"
#include "services/Analyticsmanager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

using engine::GameObject;
using engine::Ref;

engine::Ref<MenuManager> MenuManager::localInstance;

MenuManager* MenuManager::Instance() { return SceneInstance::cached(localInstance); }

void MenuManager::reflect(engine::TypeBuilder<MenuManager>& t) {
  t.field("reference", &MenuManager::reference)
      .field("customPanelRef", &MenuManager::customPanelRef)
      .field("campaignMapLevels", &MenuManager::campaignMapLevels)
      .field("selectedMap", &MenuManager::selectedMap)
      .field("coinsText", &MenuManager::coinsText)
      .field("loadingSlider", &MenuManager::loadingSlider)
      .field("loadingProgress", &MenuManager::loadingProgress)
      .field("modeClicked", &MenuManager::modeClicked)
      .field("levelsCity", &MenuManager::levelsCity)
      .field("levelsNuke", &MenuManager::levelsNuke)
      .field("levelsOctane", &MenuManager::levelsOctane)
      .field("levelsSniper", &MenuManager::levelsSniper)
      .field("levelsZombie", &MenuManager::levelsZombie)
      .field("tdmModeSelected", &MenuManager::tdmModeSelected)
      .field("weaponManager", &MenuManager::weaponManager)
      .field("MaxKillsTXT", &MenuManager::MaxKillsTXT)
      .field("MAXTime", &MenuManager::MAXTime)
      .field("MAXWaves", &MenuManager::MAXWaves)
      .field("trainingButton", &MenuManager::trainingButton)
      .field("currentModeText", &MenuManager::currentModeText)
      .message("EnablePanel", &MenuManager::EnablePanel)
      .message("CustomEnableReference", &MenuManager::CustomEnableReference)
      .message("BackCustom", &MenuManager::BackCustom)
      .message("Exit", &MenuManager::Exit)
      .message("GameQuit", &MenuManager::GameQuit)
      .message("CashShown", &MenuManager::CashShown)
      .message("SelectMode", &MenuManager::SelectMode)
      .message("CurrentMode", &MenuManager::CurrentMode)
      .message("CheckSelectedMode", &MenuManager::CheckSelectedMode)
      .message("SelectCampaignMap", &MenuManager::SelectCampaignMap)
      .message("MapSelectionIndex", &MenuManager::MapSelectionIndex)
      .message("SelectTdmEnv", &MenuManager::SelectTdmEnv)
      .message("GoToMatchMaking", &MenuManager::GoToMatchMaking)
      .message("CancelMatchMaking", &MenuManager::CancelMatchMaking)
      .message("CurrentModeAnalytics", &MenuManager::CurrentModeAnalytics)
      .message("StartTraining", &MenuManager::StartTraining)
      .message("OctaneLevelIndex", &MenuManager::OctaneLevelIndex)
      .message("NukeLevelIndex", &MenuManager::NukeLevelIndex)
      .message("CityLevelIndex", &MenuManager::CityLevelIndex)
      .message("LevelsIndexSniper", &MenuManager::LevelsIndexSniper)
      .message("LevelsIndexZombie", &MenuManager::LevelsIndexZombie)
      .message("SetLevel", &MenuManager::SetLevel)
      .message("SetLevel2", &MenuManager::SetLevel2)
      .message("SetLevel3", &MenuManager::SetLevel3)
      .message("SetSniperLevel", &MenuManager::SetSniperLevel)
      .message("SetZombieLevel", &MenuManager::SetZombieLevel)
      .message("QuickPlay", &MenuManager::QuickPlay)
      .message("SceneLoadShipment", &MenuManager::SceneLoadShipment)
      .message("SceneLoadIcebox", &MenuManager::SceneLoadIcebox)
      .message("LoadingScene", &MenuManager::LoadingScene)
      .message("UpdateLvlsUI", &MenuManager::UpdateLvlsUI)
      .message("UpdateZombiesStats", &MenuManager::UpdateZombiesStats)
      .message("StartMatch", &MenuManager::StartMatch);
}

namespace {
void setAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const auto& o : objects) PlayerUi::setActive(o, active);
}

/// Shows only entry `index` of a list (none when the index is outside it).
void showOnly(const std::vector<Ref<GameObject>>& objects, int index) {
  setAllActive(objects, false);
  if (index >= 0 && index < static_cast<int>(objects.size())) PlayerUi::setActive(objects[static_cast<size_t>(index)], true);
}

/// Locks and unlocks one grid from its progress key. The stored counter is outside input: it is
/// clamped into the grid, so that level 1 is always open and a counter past the end leaves the
/// last level selected.
void computeGrid(const std::vector<Ref<GameObject>>& buttons, const GameKeys::IntKey& key, LvlBtn::Level level) {
  // An empty grid must leave here: the clamp below would get an upper bound of -1, under its lower
  // bound.
  if (buttons.empty()) return;
  const int stored = GameKeys::get(key);
  // With 10 buttons, a stored 3 opens levels 1 to 4 and selects level 4; a stored 25 becomes 9 and
  // opens all ten.
  const int unlocked = std::clamp(stored, 0, static_cast<int>(buttons.size()) - 1);
  if (unlocked != stored)
    engine::Log::info("MenuManager: \"" + std::string(key.name) + "\" = " + std::to_string(stored) +
                      " is outside the grid; showing " + std::to_string(unlocked));
  // Only the fields are written here; a button's look follows when its showState runs. An empty
  // slot is skipped but still uses up its level number.
  for (size_t k = 0; k < buttons.size(); ++k) {
    LvlBtn* button = buttons[k] ? buttons[k]->getComponent<LvlBtn>() : nullptr;
    if (!button) continue;
    const int index = static_cast<int>(k);
    button->lvlNumber = index + 1;
    button->level = level;
    button->isLcoked = index > unlocked;
    if (index == unlocked) button->isSelected = true;
  }
}

const char* modeLabel(const std::string& mode) {
  if (mode == PlayModes::Campaign) return "CAMPAIGN";
  if (mode == PlayModes::Sniper) return "SNIPER";
  if (mode == PlayModes::Zombie) return "ZOMBIE";
  if (mode == PlayModes::MultiPlayer) return "TEAM DEATHMATCH";
  if (mode == MenuManager::kTrainingMode) return "TRAINING GROUND";
  return "";
}

const char* mapLabel(const std::string& map) {
  if (map == CampaignMaps::NukeArea) return "NUKE AREA";
  if (map == CampaignMaps::OctaneGhost) return "OCTANE GHOST";
  if (map == CampaignMaps::CityArea) return "CITY AREA";
  return "";
}
}  // namespace

// ---- lifecycle ----

void MenuManager::start() {
  // LoadingScene leaves the time scale at 0. Without this reset its loop, which adds up scaled
  // frame time, would never finish when started from this menu.
  engine::Time::setTimeScale(1.0f);
  engine::Cursor::setLockState(engine::CursorLockMode::None);
  EnablePanel(FirstPanel);
  CashShown();
  // Read before the flag is set, or the first launch would already count as a returning one.
  const bool returning = GameKeys::isSet(GameKeys::Session);
  if (!returning) GameKeys::setFlag(GameKeys::Session);
  UpdateLvlsUI();
  // From here on, each ensure call stands before the helper that reads the same key, and that
  // order should be kept.
  GameKeys::ensure(GameKeys::MultiPlayerMap);
  showTdmMarkers();
  GameKeys::ensure(GameKeys::Mode);
  showModeHighlight();
  GameKeys::ensure(GameKeys::Map);
  MapSelectionIndex(storedMapIndex());
  UpdateLvlsUI();
  UpdateZombiesStats();
  // StartTraining makes the same test, so a call that does not come from this button is covered as
  // well.
  if (trainingButton && !hasTrainingScene()) trainingButton->setActive(false);
  showCurrentSelection();
  // The daily reward is offered from the second launch on.
  if (returning) offerDailyReward();
}

// Runs last in start, because it replaces the first panel with the reward panel.
void MenuManager::offerDailyReward() {
  DailyReward* daily = DailyReward::Instance();
  if (!daily) return;
  // The offer is skipped only when no reward is ready and the claimed key for index 0 exists;
  // without that key the panel opens even if isRewardReady is false.
  if (!daily->isRewardReady && GameKeys::has(GameKeys::composed(GameKeys::Claimed, 0))) return;
  if (daily->ClaimBtn) daily->ClaimBtn->setActive(true);
  if (daily->RewardedClaimBtn) daily->RewardedClaimBtn->setActive(false);
  EnablePanel(DailyRewardPanel);
}

// Reads the panels' real state every frame instead of reacting to EnablePanel, so the weapon
// display follows the shop however its panel was opened or covered.
void MenuManager::lateUpdate() {
  if (!weaponManager) return;
  auto activeInHierarchy = [this](int index) {
    // A panel index past the end of the list counts as closed, so a short list cannot hide the
    // weapon display through ShopHiddenPanel.
    if (index >= static_cast<int>(reference.size())) return false;
    const Ref<GameObject>& panel = reference[static_cast<size_t>(index)];
    return panel && panel->activeInHierarchy();
  };
  if (activeInHierarchy(ShopPanel) && !activeInHierarchy(ShopHiddenPanel)) weaponManager->OpenParent();
  else weaponManager->CloseParent();
}

// ---- panels ----

void MenuManager::EnablePanel(int x) {
  // The match starts only from the matchmaking panel: leaving it calls the wait off.
  if (x != MatchMakingPanel) cancelInvoke("StartMatch");
  // An index outside the list closes all the panels.
  showOnly(reference, x);
  // Remembered for BackCustom, which reopens this panel, and for MenuBack, which looks up its back
  // target by this index.
  currentPanel = x;
}

void MenuManager::CustomEnableReference(int x) {
  // Leaves currentPanel alone, so that BackCustom can return to the panel the overlay was opened
  // from. A pending StartMatch also keeps running, since EnablePanel is not called.
  showOnly(customPanelRef, x);
  setAllActive(reference, false);
}

void MenuManager::BackCustom() {
  // Overlays go off before the panel returns; MenuBack takes any overlay still active as the thing
  // to close next.
  setAllActive(customPanelRef, false);
  EnablePanel(currentPanel);
}

bool MenuManager::overlayShown() const {
  return std::any_of(customPanelRef.begin(), customPanelRef.end(),
                     [](const Ref<GameObject>& p) { return p && p->activeSelf(); });
}

void MenuManager::Exit() { EnablePanel(ExitPanel); }

void MenuManager::GameQuit() { engine::Application::quit(); }

void MenuManager::CashShown() {
  const int cash = GameKeys::get(GameKeys::Cash);
  for (const UiTextRef& label : coinsText) {
    if (!label) continue;
    // A label that has a CoinCounter gets the amount through it; the others get plain text.
    if (auto* counter = label->getComponent<CoinCounter>()) counter->showValue(cash);
    else UiText::show(label, std::to_string(cash));
  }
}

// ---- mode and maps ----

std::string MenuManager::selectedName() const {
  GameObject* selected = engine::EventSystem::currentSelectedGameObject();
  return selected ? selected->name() : std::string();
}

void MenuManager::SelectMode() {
  // The stored mode is the name of the selected object, so the mode buttons must be named exactly
  // like the PlayModes values. CurrentMode opens no panel for a name it does not know.
  GameKeys::set(GameKeys::Mode, selectedName());
  CurrentMode();
}

void MenuManager::CurrentMode() {
  // Works from the stored key, not from a parameter, so SelectMode has to store the mode before
  // calling this. For the training mode only the selection label is refreshed.
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Campaign) {
    CheckSelectedMode(0);
    EnablePanel(CampaignPanel);
  } else if (mode == PlayModes::Sniper) {
    EnablePanel(SniperPanel);
    CheckSelectedMode(1);
  } else if (mode == PlayModes::Zombie) {
    EnablePanel(ZombiePanel);
    CheckSelectedMode(2);
  } else if (mode == PlayModes::MultiPlayer) {
    EnablePanel(TdmPanel);
    CheckSelectedMode(3);
  }
  showCurrentSelection();
}

void MenuManager::CheckSelectedMode(int clicked) { showOnly(modeClicked, clicked); }

void MenuManager::SelectCampaignMap(int x) {
  // The button's name is stored while x picks what is shown, so the two must agree with
  // storedMapIndex: 1 for NukeArea, 2 for OctaneGhost and 0 for the city.
  GameKeys::set(GameKeys::Map, selectedName());
  MapSelectionIndex(x);
  showCurrentSelection();
}

void MenuManager::MapSelectionIndex(int x) {
  showOnly(campaignMapLevels, x);
  showOnly(selectedMap, x);
}

int MenuManager::storedMapIndex() {
  const std::string map = GameKeys::get(GameKeys::Map);
  if (map == CampaignMaps::NukeArea) return 1;
  if (map == CampaignMaps::OctaneGhost) return 2;
  // CityArea ends here along with any unknown name, so index 0 doubles as the fallback.
  return 0;
}

void MenuManager::SelectTdmEnv() {
  GameKeys::set(GameKeys::MultiPlayerMap, selectedName());
  showTdmMarkers();
}

void MenuManager::showTdmMarkers() {
  const bool first = GameKeys::get(GameKeys::MultiPlayerMap) == "Map1";
  // Even entries belong to Map1 and odd ones to the other map. With four markers, Map1 shows 0 and
  // 2 and hides 1 and 3; any other stored name does the reverse.
  for (size_t i = 0; i < tdmModeSelected.size(); ++i) PlayerUi::setActive(tdmModeSelected[i], (i % 2 == 0) == first);
}

void MenuManager::showModeHighlight() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  // The order must match the modeClicked list and the numbers that CurrentMode passes: 0 campaign,
  // 1 sniper, 2 zombie, 3 multiplayer. A mode not listed here leaves the highlights as they are.
  const std::string_view modes[] = {PlayModes::Campaign, PlayModes::Sniper, PlayModes::Zombie, PlayModes::MultiPlayer};
  for (int i = 0; i < 4; ++i)
    if (mode == modes[i]) CheckSelectedMode(i);
}

void MenuManager::showCurrentSelection() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  std::string text = modeLabel(mode);
  // Only the campaign adds a map name; the map key keeps its value while another mode is selected
  // and would mislead there.
  if (mode == PlayModes::Campaign) text += std::string("  ·  ") + mapLabel(GameKeys::get(GameKeys::Map));
  UiText::show(currentModeText, text);
}

void MenuManager::GoToMatchMaking() {
  // Tested before anything is scheduled, so without a network no match start is left pending.
  if (!engine::Application::internetReachable()) {
    EnablePanel(NoNetworkPanel);
    return;
  }
  if (weaponManager) weaponManager->CustomSelect(GameKeys::get(GameKeys::Weapon));
  EnablePanel(MatchMakingPanel);
  // The wait is tied to the name "StartMatch", which EnablePanel uses to cancel it; both strings
  // have to change together. Opening any other panel before the time is up stops the start.
  invoke("StartMatch", kMatchMakingSeconds);
}

void MenuManager::StartMatch() {
  // Any stored name other than Map1 leads to the second map, the same split that showTdmMarkers
  // uses.
  if (GameKeys::get(GameKeys::MultiPlayerMap) == "Map1") SceneLoadShipment();
  else SceneLoadIcebox();
}

// Needs no cancel call of its own, because EnablePanel drops the pending StartMatch for any panel
// but matchmaking.
void MenuManager::CancelMatchMaking() { EnablePanel(TdmPanel); }

void MenuManager::CurrentModeAnalytics() { Analyticsmanager::SendModeEvent(); }

// Scene indices start at 0, so scene n exists only when the count is at least n + 1.
bool MenuManager::hasTrainingScene() { return engine::Engine::current().project().sceneCount() > kTrainingScene; }

void MenuManager::StartTraining() {
  if (!hasTrainingScene()) return;
  // Storing the mode lets QuickPlay start training again later.
  GameKeys::set(GameKeys::Mode, kTrainingMode);
  startRoutine(LoadingScene(kTrainingScene));
}

// ---- level start ----

void MenuManager::startLevel(const GameKeys::IntKey& key, int level, int scene) {
  // LoadingScene receives only the scene index, so the level number is handed on through the
  // stored key and must be written before the load.
  GameKeys::set(key, level);
  startRoutine(LoadingScene(scene));
}

// Several choices share a scene: 2 serves Octane and Icebox, 3 serves Nuke, Zombie and Shipment,
// and 4 serves City and Sniper. The scene index alone therefore does not tell what is being
// played.
void MenuManager::OctaneLevelIndex(int x) { startLevel(GameKeys::Level2, x, 2); }
void MenuManager::NukeLevelIndex(int z) { startLevel(GameKeys::Level, z, 3); }
void MenuManager::CityLevelIndex(int z) { startLevel(GameKeys::Level3, z, 4); }
void MenuManager::LevelsIndexSniper(int w) { startLevel(GameKeys::LevelSniper, w, 4); }
void MenuManager::LevelsIndexZombie(int s) { startLevel(GameKeys::LevelZombie, s, 3); }

void MenuManager::quickPlay(const GameKeys::IntKey& levelKey, const GameKeys::IntKey& selectedKey,
                            std::string_view mode, std::string_view map) {
  const LevelRoute* route = LevelSelection::route(mode, map);
  // The selected level is stored by the level run; keep a damaged value inside the mode's table.
  const int last = route ? route->lastLevel : 1;
  // The stored selection counts from 0 and the level key from 1. With lastLevel 10, a stored 4
  // starts level 5, and a stored 30 is cut to 9 and starts level 10.
  const int selected = std::clamp(GameKeys::get(selectedKey), 0, last - 1);
  startLevel(levelKey, selected + 1, route ? route->scene : Scenes::Menu);
}

void MenuManager::SetLevel() {
  quickPlay(GameKeys::Level, GameKeys::SelectedLevel, PlayModes::Campaign, CampaignMaps::NukeArea);
}
void MenuManager::SetLevel2() {
  quickPlay(GameKeys::Level2, GameKeys::SelectedLevel2, PlayModes::Campaign, CampaignMaps::OctaneGhost);
}
void MenuManager::SetLevel3() {
  quickPlay(GameKeys::Level3, GameKeys::SelectedLevel3, PlayModes::Campaign, CampaignMaps::CityArea);
}
void MenuManager::SetSniperLevel() {
  // Sniper and zombie routes are looked up by mode alone, so the map argument stays empty.
  quickPlay(GameKeys::LevelSniper, GameKeys::SelectedLevelSniper, PlayModes::Sniper, "");
}
void MenuManager::SetZombieLevel() {
  quickPlay(GameKeys::LevelZombie, GameKeys::SelectedLevelZombie, PlayModes::Zombie, "");
}

void MenuManager::QuickPlay() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  const std::string map = GameKeys::get(GameKeys::Map);
  // The map is compared only for the campaign; in the other modes a map stored earlier has no
  // effect.
  if (mode == PlayModes::Sniper) SetSniperLevel();
  else if (mode == PlayModes::Zombie) SetZombieLevel();
  else if (mode == PlayModes::MultiPlayer) GoToMatchMaking();
  else if (mode == kTrainingMode && hasTrainingScene()) StartTraining();
  else if (mode == PlayModes::Campaign && map == CampaignMaps::NukeArea) SetLevel();
  else if (mode == PlayModes::Campaign && map == CampaignMaps::OctaneGhost) SetLevel2();
  else if (mode == PlayModes::Campaign && map == CampaignMaps::CityArea) SetLevel3();
  else CurrentMode();  // nothing playable stored: let the player choose
}

void MenuManager::SceneLoadShipment() { startRoutine(LoadingScene(3)); }
void MenuManager::SceneLoadIcebox() { startRoutine(LoadingScene(2)); }

engine::Routine MenuManager::LoadingScene(int sceneIndex) {
  if (loading_) co_return;  // a second tap during the bar starts nothing more
  // Not cleared again in this routine, because the scene load at its end replaces the menu.
  loading_ = true;
  // Opening this panel also cancels a StartMatch that is still waiting.
  EnablePanel(LoadingPanel);
  float t = 0.0f;
  while (t < kLoadingSeconds) {
    t += engine::Time::deltaTime();
    // The bar runs on time, not on real load progress: 1 s shows 50% and 2 s shows 100%, whatever
    // kLoadingSeconds is.
    const float shown = std::min(t * 0.5f, 1.0f);
    if (loadingSlider) loadingSlider->value = shown;
    UiText::show(loadingProgress, std::to_string(static_cast<int>(shown * 100.0f)) + "%");
    co_await engine::nextFrame();
  }
  // The loop may end on a lower figure, so the full value is written once more before the load.
  UiText::show(loadingProgress, "100%");
  engine::Engine::current().scenes().load(sceneIndex);
  // Has to stay behind the loop: at time scale 0 the frame time is 0 and t would stop growing.
  // Code that must go on moving from here needs unscaled time, as MenuBackdrop uses.
  engine::Time::setTimeScale(0.0f);
}

// ---- other ----

void MenuManager::UpdateLvlsUI() {
  // The key suffixes follow the campaign maps, not the order of LvlBtn::Level: none is Nuke, 2 is
  // Octane and 3 is City, as with the Level keys used to start them.
  computeGrid(levelsNuke, GameKeys::Unlock, LvlBtn::Level::Nuke);
  computeGrid(levelsOctane, GameKeys::Unlock2, LvlBtn::Level::Octane);
  computeGrid(levelsCity, GameKeys::Unlock3, LvlBtn::Level::City);
  computeGrid(levelsSniper, GameKeys::UnlockSniperLevel, LvlBtn::Level::Sniper);
  computeGrid(levelsZombie, GameKeys::UnlockZombieLevel, LvlBtn::Level::Zombie);
}

void MenuManager::UpdateZombiesStats() {
  UiText::show(MaxKillsTXT, std::to_string(GameKeys::get(GameKeys::TotalZombiesKilled)));
  UiText::show(MAXTime, std::to_string(GameKeys::get(GameKeys::TotalTimeTaken)) + " Sec");
  UiText::show(MAXWaves, std::to_string(GameKeys::get(GameKeys::TotalWavesCompleted)));
}

GF_REGISTER_COMPONENT(MenuManager, "MenuManager");
