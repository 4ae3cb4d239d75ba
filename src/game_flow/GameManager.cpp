/*
 * Runs one level from its start to the panel that ends it. On waking it picks a start routine by
 * the stored mode, which settles currentLevel, and the unlock counters, result events and the step
 * to the next level all rely on that number afterwards. Winning and losing record their results
 * and move through timed steps that end by freezing the time scale; a resumed or newly started
 * level sets it back to 1. The panels share one list, and EnableReference switches between them by
 * hiding all before showing one.
 */
#include "game_flow/GameManager.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "front_end/SoundController.h"
#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelObjective.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/PauseSettings.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/TeamDeathManager.h"
#include "game_flow/UiText.h"
#include "platform/ui/Toast.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "services/AdsManager.h"
#include "services/Analyticsmanager.h"

using engine::GameObject;
using engine::Ref;

engine::Ref<GameManager> GameManager::localInstance;
// Static, so the count carries over from one level scene to the next while the program runs.
// Nothing here writes it to the preference store.
int GameManager::_levelCountStored = 0;

namespace {
constexpr int kCampaignGrenades = 10;
constexpr int kZombieGrenades = 10;
constexpr float kZombiePlayerScale = 0.8f;
constexpr int kRankUpEvery = 5;
// These delays chain up. A campaign win waits 2.0 s for PlayerRank, then 2.3 s more for the
// victory panel, 4.3 s in all; with a rank-up another 2.5 s follow, 6.8 s in all. Sniper and
// zombie wins go to the victory panel after the first 2.0 s.
constexpr float kEndEffectDelay = 2.0f;
constexpr float kCratesDelay = 2.3f;
constexpr float kRankPanelDelay = 2.5f;
constexpr float kFailPanelDelay = 2.0f;
constexpr float kRateUsDelay = 0.5f;
constexpr float kLoadingPanelDelay = 1.5f;

// Scene references may be left empty, so a missing object is skipped.
void setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void playPooled(AudioType type) {
  if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(type);
}

void showInterstitial() {
  if (AdsManager::Instance) AdsManager::Instance->Showinterstitial();
}

bool modeIs(std::string_view mode) { return GameKeys::get(GameKeys::Mode) == mode; }
}  // namespace

GameManager* GameManager::Instance() { return SceneInstance::cached(localInstance); }

void GameManager::reflect(engine::TypeBuilder<GameManager>& t) {
  // PlayerRank, RankPanelActive and VictoryStats are also started by name through invoke, so a
  // message renamed here has to be renamed in those strings too.
  t.requiredField("reference", &GameManager::reference)
      .field("nextState", &GameManager::nextState)
      .field("winEffect", &GameManager::winEffect)
      .field("defeatEffect", &GameManager::defeatEffect)
      .field("currentLevel", &GameManager::currentLevel)
      .field("selectedLevel", &GameManager::selectedLevel)
      .field("ZombiesKills", &GameManager::ZombiesKills)
      .field("levelNumber", &GameManager::levelNumber)
      .requiredField("totalKill", &GameManager::totalKill)
      .field("enemiesLeft", &GameManager::enemiesLeft)
      .field("levelNumberG", &GameManager::levelNumberG)
      .field("totalKillG", &GameManager::totalKillG)
      .field("selectedMode", &GameManager::selectedMode)
      .field("rankUp", &GameManager::rankUp)
      .requiredField("playerController", &GameManager::playerController)
      .requiredField("gameProperties", &GameManager::gameProperties)
      .field("rateUsPanelIndex", &GameManager::rateUsPanelIndex)
      .field("zombieLookTrackpad", &GameManager::zombieLookTrackpad)
      .field("SimpleLookTrackpad", &GameManager::SimpleLookTrackpad)
      .field("rewardBtns", &GameManager::rewardBtns)
      .field("rankPoint", &GameManager::rankPoint)
      .message("GameComplete", &GameManager::GameComplete)
      .message("GameFail", &GameManager::GameFail)
      .message("BEST_ZOMBIES_KILLS", &GameManager::BEST_ZOMBIES_KILLS)
      .message("Pause", &GameManager::Pause)
      .message("Resume", &GameManager::Resume)
      .message("Restart", &GameManager::Restart)
      .message("Home", &GameManager::Home)
      .message("Next", &GameManager::Next)
      .message("EnableReference", &GameManager::EnableReference)
      .message("IndicatorEnable", &GameManager::IndicatorEnable)
      .message("IndicatorDisable", &GameManager::IndicatorDisable)
      .message("PlayerRank", &GameManager::PlayerRank)
      .message("VictoryCrates", &GameManager::VictoryCrates)
      .message("VictoryRanKUp", &GameManager::VictoryRanKUp)
      .message("RankPanelActive", &GameManager::RankPanelActive)
      .message("VictoryStats", &GameManager::VictoryStats)
      .message("ShipmentStats", &GameManager::ShipmentStats)
      .message("IceboxStats", &GameManager::IceboxStats)
      .message("SniperStats", &GameManager::SniperStats)
      .message("ZombieStats", &GameManager::ZombieStats)
      .message("DefeatAnalytics", &GameManager::DefeatAnalytics)
      .message("UnlockNewLvl", &GameManager::UnlockNewLvl)
      .message("Fail", &GameManager::Fail)
      .message("LoadAsynchronously", &GameManager::LoadAsynchronously)
      .message("RateUsPanelDelay", &GameManager::RateUsPanelDelay);
}

// ---- level start ----------------------------------------------------------------------------

void GameManager::awake() {
  if (playerController) UiText::tint(playerController->HealthBar, engine::Color::green());
  // The end panels and the pause leave the time scale at 0, and Restart and Home load a scene
  // without resetting it. This line gets the new run moving.
  engine::Time::setTimeScale(1.0f);
  GameKeys::set(GameKeys::Star, 1);
  const std::string mode = GameKeys::get(GameKeys::Mode);
  // A mode that matches none of the three, such as team deathmatch, gets just the common part in
  // startAnyMode.
  if (mode == PlayModes::Campaign) startCampaign();
  else if (mode == PlayModes::Sniper) startSniper();
  else if (mode == PlayModes::Zombie) startZombie();
  startAnyMode();
}

void GameManager::startCampaign() {
  const std::string map = GameKeys::get(GameKeys::Map);
  LevelsController* levels = LevelsController::Instance();
  if (!levels) engine::Log::warning("GameManager: campaign run without a LevelsController in the scene");
  // For a map without a route, currentLevel keeps the value it had from the scene, and no start
  // event is sent.
  if (const LevelRoute* route = LevelSelection::route(PlayModes::Campaign, map)) {
    currentLevel = GameKeys::get(route->levelKey);
    if (levels) currentLevel = LevelTable::playable(currentLevel, levels->levelData.size(), "campaign map " + map);
    // Both calls use currentLevel, so they come after it has been checked against the size of the
    // level table.
    hideNextOnLastLevel(*route);
    sendLevelStart(*route);
  }
  IndicatorEnable();
  UiText::show(levelNumber, std::to_string(currentLevel));
  // Levels count from 1 and the table from 0: level 3 reads levelData[2].
  const Enemy* record = levels ? LevelTable::entry(levels->levelData, currentLevel - 1, "LevelsController.levelData") : nullptr;
  // Without a record the player stays where the scene put them but still gets the grenades.
  placePlayer(record ? record->playerSpwanPosition.get() : nullptr, kCampaignGrenades);
  if (record) ShowEnemiesLeft(record->enemiesType.size());
  // Set as soon as a campaign level starts, whether or not it is finished.
  GameKeys::setFlag(GameKeys::Tutorial);
}

void GameManager::startSniper() {
  // The route is dereferenced directly, so the route table must keep an entry for sniper mode. The
  // same holds for zombie mode below.
  const LevelRoute& route = *LevelSelection::route(PlayModes::Sniper, "");
  LevelsControllerSniper* levels = LevelsControllerSniper::Instance();
  if (!levels) engine::Log::warning("GameManager: sniper run without a LevelsControllerSniper in the scene");
  currentLevel = GameKeys::get(route.levelKey);
  if (levels) currentLevel = LevelTable::playable(currentLevel, levels->levelManager.size(), "sniper levels");
  const Enemies* record =
      levels ? LevelTable::entry(levels->levelManager, currentLevel - 1, "LevelsControllerSniper.levelManager") : nullptr;
  // Grenades come from the level's own record here, unlike the fixed number of the campaign.
  // Without a record neither the position nor the grenades are touched.
  if (record) {
    placePlayer(record->playerSpwanPosition.get(), record->grenades);
    ShowEnemiesLeft(record->enemiesType.size());
  }
  EnableReference(InPlay);
  UiText::show(levelNumber, std::to_string(currentLevel));
  hideNextOnLastLevel(route);
  sendLevelStart(route);
}

void GameManager::startZombie() {
  const LevelRoute& route = *LevelSelection::route(PlayModes::Zombie, "");
  currentLevel = GameKeys::get(route.levelKey);
  // With no LevelManager in the scene the stored level number is used as it is.
  if (LevelManager* zombies = LevelManager::Instance())
    currentLevel = LevelTable::playable(currentLevel, static_cast<size_t>(zombies->levelCount()), "zombie levels");
  EnableReference(InPlay);
  setShown(levelNumberG, false);
  setShown(totalKillG, false);
  if (weaponselector* weapons = weaponselector::Instance()) weapons->grenade = kZombieGrenades;
  if (playerController) playerController->transform()->setLocalScale(engine::Vec3(kZombiePlayerScale));
  hideNextOnLastLevel(route);
  // Swapped only when both pads exist, so the ordinary one is not hidden without a replacement.
  if (zombieLookTrackpad && SimpleLookTrackpad) {
    zombieLookTrackpad->setActive(true);
    SimpleLookTrackpad->setActive(false);
  }
  sendLevelStart(route);
}

void GameManager::startAnyMode() {
  EnableReference(InPlay);
  startRoutine(showObjective());
  // Counts level starts in a cycle until the rating flag is set. With rateUsPanelIndex at 3 and
  // the count at 0, the next starts give 1, 2, 3 and then 0 again; VictoryStats looks for the
  // start where both are equal.
  if (!GameKeys::isSet(GameKeys::RateUsDone))
    _levelCountStored = _levelCountStored == rateUsPanelIndex ? 0 : _levelCountStored + 1;
  // The counter is static and would otherwise carry the kills of the previous level into this one.
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
}

// A frame later, once every controller of the level has woken and read its tables.
engine::Routine GameManager::showObjective() {
  co_await engine::nextFrame();
  const std::string objective = LevelObjective::text();
  if (!objective.empty()) engine::Toast::show(objective, LevelObjective::kShownSeconds);
}

// The spawn's yaw goes into the look component's rotationX, in degrees, while the player's
// transform receives just the position. A null spawn skips both, but the grenades are set
// regardless.
void GameManager::placePlayer(engine::Transform* spawn, int grenades) {
  if (spawn) {
    if (playerController) playerController->transform()->setPosition(spawn->position());
    if (playerrotate* look = playerrotate::Instance()) look->rotationX = spawn->eulerAngles().y;
  }
  if (weaponselector* weapons = weaponselector::Instance()) weapons->grenade = grenades;
}

// Tests for equality, so currentLevel must already be final when this runs.
void GameManager::hideNextOnLastLevel(const LevelRoute& route) {
  if (currentLevel == route.lastLevel) setShown(nextState, false);
}

void GameManager::sendLevelStart(const LevelRoute& route) {
  if (Analyticsmanager::instance) Analyticsmanager::instance->LevelStartEvent(std::string(route.eventCode), currentLevel);
}

void GameManager::EnableReference(int index) {
  // Everything is hidden before the lookup, so an index without an entry leaves no panel showing.
  for (const Ref<GameObject>& panel : reference) setShown(panel, false);
  if (const Ref<GameObject>* panel = LevelTable::entry(reference, index, "GameManager.reference")) setShown(*panel, true);
}

// The mode is read again on each call and decides which controller is asked. Zombie mode matches
// no branch and nothing happens.
void GameManager::IndicatorEnable() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Sniper) {
    if (auto* c = LevelsControllerSniper::Instance()) c->EnemiesIndicatorEnable();
  } else if (mode == PlayModes::Campaign) {
    if (auto* c = LevelsController::Instance()) c->EnemiesIndicatorEnable();
  } else if (mode == PlayModes::MultiPlayer) {
    if (auto* c = TeamDeathManager::Instance()) c->EnableIndicator();
  }
}

void GameManager::IndicatorDisable() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Sniper) {
    if (auto* c = LevelsControllerSniper::Instance()) c->EnemiesIndicatorDisable();
  } else if (mode == PlayModes::Campaign) {
    if (auto* c = LevelsController::Instance()) c->EnemiesIndicatorDisable();
  } else if (mode == PlayModes::MultiPlayer) {
    if (auto* c = TeamDeathManager::Instance()) c->DisableIndicator();
  }
}

// ---- victory --------------------------------------------------------------------------------

void GameManager::ShowEnemiesLeft(size_t count) {
  UiText::show(totalKill, std::to_string(count));
  UiText::show(enemiesLeft, std::to_string(count));
}

// Results are recorded at once, while the panels follow through invoke. The campaign passes
// through PlayerRank first; sniper and zombie wins go straight to VictoryStats.
void GameManager::GameComplete() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Campaign) {
    const std::string map = GameKeys::get(GameKeys::Map);
    if (map == CampaignMaps::NukeArea) ShipmentStats();
    else if (map == CampaignMaps::OctaneGhost) IceboxStats();
    else if (map == CampaignMaps::CityArea) CityStats();
    invoke("PlayerRank", kEndEffectDelay);
  } else if (mode == PlayModes::Sniper) {
    // Called here because SniperStats passes false for creditReward. Changing that argument to
    // true would run GameStats twice for one win.
    if (InGameProperties* hud = InGameProperties::Instance()) hud->GameStats();
    invoke("VictoryStats", kEndEffectDelay);
    SniperStats();
  } else if (mode == PlayModes::Zombie) {
    invoke("VictoryStats", kEndEffectDelay);
    ZombieStats();
  }
  if (!engine::Application::internetReachable())
    for (const Ref<GameObject>& button : rewardBtns) setShown(button, false);
}

void GameManager::recordVictory(const LevelRoute& route, bool creditReward) {
  if (creditReward)
    if (InGameProperties* hud = InGameProperties::Instance()) hud->GameStats();
  int unlocked = GameKeys::get(route.unlockKey);
  // The counter rises by one and only when the level lies above it. Clearing level 4 with 3
  // unlocked stores 4, and replaying level 2 afterwards leaves it at 4.
  if (unlocked < currentLevel) unlocked = GameKeys::add(route.unlockKey, 1);
  selectedLevel = unlocked;
  // selectedKey may be null for a route. Past selectedUpTo the stored selection stays as it was,
  // though the unlock counter above has still moved.
  if (route.selectedKey && currentLevel <= route.selectedUpTo) GameKeys::set(*route.selectedKey, unlocked);
  if (route.sendsResultEvents && Analyticsmanager::instance)
    Analyticsmanager::instance->LevelCompleteEvent(std::string(route.eventCode), currentLevel);
}

void GameManager::ShipmentStats() { recordVictory(*LevelSelection::route(PlayModes::Campaign, CampaignMaps::NukeArea), true); }
void GameManager::IceboxStats() { recordVictory(*LevelSelection::route(PlayModes::Campaign, CampaignMaps::OctaneGhost), true); }
void GameManager::CityStats() { recordVictory(*LevelSelection::route(PlayModes::Campaign, CampaignMaps::CityArea), true); }
void GameManager::SniperStats() { recordVictory(*LevelSelection::route(PlayModes::Sniper, ""), false); }
void GameManager::ZombieStats() { recordVictory(*LevelSelection::route(PlayModes::Zombie, ""), true); }

void GameManager::PlayerRank() {
  // Uses the stored kill total, not this level's kills: 15 ranks up, 17 does not, and a total of 0
  // also passes the test.
  if (GameKeys::get(GameKeys::TotalKill) % kRankUpEvery == 0) {
    // rankPoint is the amount added to the stored rank, and it is raised first, so a value of 0
    // from the scene adds 1.
    rankPoint += 1;
    const int rank = GameKeys::add(GameKeys::Rankup, rankPoint);
    UiText::show(rankUp, std::to_string(rank));
    VictoryRanKUp();
  } else {
    VictoryCrates();
  }
}

void GameManager::VictoryCrates() { winEffectPanelStep("VictoryStats"); }
void GameManager::VictoryRanKUp() { winEffectPanelStep("RankPanelActive"); }

// Common part of both campaign paths; `next` must be the name of a registered message. It hides
// just the in-play panel, and the next step picks the panel to show.
void GameManager::winEffectPanelStep(const char* next) {
  if (SoundController* sound = SoundController::instance(); sound && sound->audioMusic)
    sound->audioMusic->setEnabled(false);
  setShown(winEffect, true);
  if (!reference.empty()) setShown(reference[InPlay], false);
  playPooled(AudioType::LevelCompleteAudio);
  invoke(next, kCratesDelay);
}

void GameManager::RankPanelActive() {
  EnableReference(RankUpPanel);
  invoke("VictoryStats", kRankPanelDelay);
  setShown(winEffect, false);
}

void GameManager::VictoryStats() {
  EnableReference(VictoryPanel);
  if (rateUsPanelIndex == _levelCountStored && !GameKeys::isSet(GameKeys::RateUsDone)) startRoutine(RateUsPanelDelay());
  setShown(winEffect, false);
  // A campaign run was already paid this reward by GameStats; the second credit is the game's rule.
  if (LevelsController* levels = LevelsController::Instance()) GameKeys::add(GameKeys::Cash, levels->GetCurnt_LvlReward());
  // Comes last, after the panel is up and the coins are stored. Next sets the scale back to 1
  // before it loads.
  engine::Time::setTimeScale(0.0f);
}

engine::Routine GameManager::RateUsPanelDelay() { co_await engine::waitRealtime(kRateUsDelay); }

// ---- defeat ---------------------------------------------------------------------------------

void GameManager::GameFail() {
  setShown(defeatEffect, true);
  IndicatorDisable();
  // The level keeps running during the routine's delay; time is frozen at the end of Fail.
  startRoutine(Fail());
  playPooled(AudioType::LevelFailAudio);
}

engine::Routine GameManager::Fail() {
  co_await engine::wait(kFailPanelDelay);
  EnableReference(DefeatPanel);
  setShown(defeatEffect, false);
  // GameStats runs on a defeat as well, once the delay is over, so a level left earlier does not
  // reach it.
  if (InGameProperties* hud = InGameProperties::Instance()) hud->GameStats();
  DefeatAnalytics();
  // Finding a LevelManager takes the place of a mode check for filling the zombie kill label.
  if (LevelManager* zombies = LevelManager::Instance())
    UiText::show(zombies->ZombiesFailKills, std::to_string(Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT));
  engine::Time::setTimeScale(0.0f);
}

void GameManager::DefeatAnalytics() {
  const LevelRoute* route = LevelSelection::storedRoute();
  // Stays silent when the stored selection has no route or its route does not send result events.
  if (route && route->sendsResultEvents && Analyticsmanager::instance)
    Analyticsmanager::instance->LevelFailedEvent(std::string(route->eventCode), currentLevel);
}

void GameManager::BEST_ZOMBIES_KILLS() {
  // Runs in every mode, so it stands before the zombie check.
  playercontroller::BEST_OTHER_ZOMBIES_STATS();
  if (!modeIs(PlayModes::Zombie)) return;
  const int kills = Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT;
  UiText::show(ZombiesKills, std::to_string(kills));
  // The stored figure is a best result, not a sum: with 40 stored, a run of 35 leaves it and a run
  // of 52 replaces it.
  if (GameKeys::get(GameKeys::TotalZombiesKilled) < kills) GameKeys::set(GameKeys::TotalZombiesKilled, kills);
}

// ---- panels' buttons ------------------------------------------------------------------------

void GameManager::Pause() {
  if (InGameProperties* hud = InGameProperties::Instance(); hud && modeIs(PlayModes::Sniper)) {
    for (const Ref<GameObject>& toggle : hud->autoShootOn) setShown(toggle, false);
    for (const Ref<GameObject>& toggle : hud->autoShootOff) setShown(toggle, false);
  }
  EnableReference(PausePanel);
  // The start-up messages would sit on the panel's buttons.
  engine::Toast::clear();
  // The match is played offline against bots: the pause stops it as it stops every mode.
  engine::Time::setTimeScale(0.0f);
  // Undone by Resume, which calls IndicatorEnable after bringing back the in-play panel.
  IndicatorDisable();
}

void GameManager::Resume() {
  engine::Time::setTimeScale(1.0f);
  // Leaving the pause from its settings page (the back key) leaves no settings on screen.
  if (PauseSettings* settings = engine::findObjectOfType<PauseSettings>(true)) settings->Close();
  EnableReference(InPlay);
  IndicatorEnable();
}

void GameManager::Restart() {
  // The stored level key is not changed, so the reloaded scene starts the same level again.
  engine::Engine::current().scenes().reloadActive();
  showInterstitial();
}

void GameManager::Home() {
  EnableReference(LoadingPanel);
  engine::Engine::current().scenes().load(Scenes::Menu);
  showInterstitial();
}

void GameManager::Next() {
  // The victory panel left time frozen, so it is released before the loading routine starts.
  engine::Time::setTimeScale(1.0f);
  if (const LevelRoute* route = LevelSelection::storedRoute()) {
    // The next scene reads this key when it wakes. There is no upper limit here: the last level
    // hides the next button, and the start routines check the number against their tables.
    GameKeys::set(route->levelKey, currentLevel + 1);
    // After a recorded win this normally changes nothing: clearing level 4 already raised the
    // counter from 3 to 4, and 4 is not below 4.
    UnlockNewLvl(std::string(route->unlockKey.name));
    startRoutine(LoadAsynchronously(route->scene));
  }
  showInterstitial();
}

// Takes the plain key name and reads the store directly, so the range handling of GameKeys does
// not apply. It raises the counter by one at most.
void GameManager::UnlockNewLvl(const std::string& key) {
  const int unlocked = engine::Prefs::getInt(key);
  if (unlocked < currentLevel) engine::Prefs::setInt(key, unlocked + 1);
}

engine::Routine GameManager::LoadAsynchronously(int sceneIndex) {
  EnableReference(LoadingPanel);
  // Waits in real time, so the delay does not depend on the time scale. The load itself begins
  // after the loading panel has been up this long.
  co_await engine::waitRealtime(kLoadingPanelDelay);
  // The routine holds the load handle and checks it once a frame until the load is done.
  std::shared_ptr<engine::AsyncLoad> load = engine::Engine::current().scenes().loadAsync(sceneIndex);
  while (!load->isDone()) co_await engine::nextFrame();
}

GF_REGISTER_COMPONENT(GameManager, "GameManager");
