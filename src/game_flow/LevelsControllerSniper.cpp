/*
 * Runs the sniper mode's targets: in this mode start() turns auto-shoot off, swaps scene objects,
 * fills the level record's target list and wakes the first targets; in others it only switches the
 * ground trigger off. NextEnemy() works on that list, waking one sleeping target per call and
 * completing the game when the list is empty. The tables are this class's own, but the reward
 * appears in the campaign controller's text, which that controller leaves alone outside its own
 * mode.
 */
#include "game_flow/LevelsControllerSniper.h"
#include <algorithm>

#include "Skirmark/SoldierDifficulty.h"
#include "game_flow/AgentStopper.h"
#include "game_flow/EnemyRoster.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/SceneInstance.h"

namespace {
constexpr const char* kTable = "LevelsControllerSniper.levelManager";

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
  for (const auto& o : objects)
    if (o) o->setActive(show);
}
}  // namespace

engine::Ref<LevelsControllerSniper> LevelsControllerSniper::localinstance;

LevelsControllerSniper* LevelsControllerSniper::Instance() { return SceneInstance::cached(localinstance); }

void LevelsControllerSniper::reflect(engine::TypeBuilder<LevelsControllerSniper>& t) {
  t.field("enemies", &LevelsControllerSniper::enemies)
      .field("levelManager", &LevelsControllerSniper::levelManager)
      .field("currentLevel", &LevelsControllerSniper::currentLevel)
      .field("moveableObject", &LevelsControllerSniper::moveableObject)
      .field("enableObjects", &LevelsControllerSniper::enableObjects)
      .field("missionReward", &LevelsControllerSniper::missionReward)
      .range(0, LevelTable::kMostRewardCoins)
      .field("sniperGroundColider", &LevelsControllerSniper::sniperGroundColider)
      .message("NextEnemy", &LevelsControllerSniper::NextEnemy)
      .message("EnemiesIndicatorEnable", &LevelsControllerSniper::EnemiesIndicatorEnable)
      .message("EnemiesIndicatorDisable", &LevelsControllerSniper::EnemiesIndicatorDisable);
}

std::string LevelsControllerSniper::contentProblem() const {
  // An empty level table passes without templates, since nothing would be spawned from them.
  if (!levelManager.empty() && enemies.empty()) return "field 'enemies': the levels need target templates";
  return {};
}

void LevelsControllerSniper::start() {
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Sniper) {
    if (sniperGroundColider) sniperGroundColider->setActive(false);
    return;
  }
  // Sniper levels are played without auto-shoot and without its toggle.
  GameKeys::set(GameKeys::AutoShoot, 0);
  if (InGameProperties* hud = InGameProperties::Instance()) {
    showAll(hud->autoShootOn, false);
    showAll(hud->autoShootOff, false);
  }
  // The level run has already brought a stored level outside the table back into it.
  GameManager* gm = GameManager::Instance();
  // Level 3 becomes index 2. Without a GameManager the stored number is taken as it is, and the
  // lookup below checks it: a stored 0 gives -1, which is logged and ends the start.
  currentLevel = (gm ? gm->currentLevel : GameKeys::get(GameKeys::LevelSniper)) - 1;
  Enemies* record = LevelTable::entry(levelManager, currentLevel, kTable);
  if (!record) return;
  // Hiding comes before showing, so an object named in both lists ends up visible.
  showAll(moveableObject, false);
  showAll(enableObjects, true);
  const auto difficulty =
      Skirmark::SoldierDifficulty::forLevel(currentLevel + 1, static_cast<int>(levelManager.size()));
  // The targets get their difficulty and their AgentStopper here, before activate() wakes the
  // first of them.
  EnemyRoster::spawn(enemies, record->enemiesType.size(), record->enemiesPosition, record->totalEnemies, kTable,
                     [&](engine::GameObject& target) {
                       difficulty.apply(target);
                       target.addComponent<AgentStopper>();
                     });
  // A negative wave must become 0 before the cast: -1 as a size_t would be the largest possible
  // count and ask for every target.
  EnemyRoster::activate(record->totalEnemies, static_cast<size_t>(std::max(record->enemiesWave, 0)), false);
  if (LevelsController* campaign = LevelsController::Instance())
    UiText::show(campaign->totalCoins, std::to_string(LevelTable::valueOr(missionReward, currentLevel,
                                                                          "LevelsControllerSniper.missionReward", 0)));
  // Reached only with a valid record, so a level outside the table leaves the trigger as the scene
  // had it.
  if (sniperGroundColider) sniperGroundColider->setActive(true);
}

void LevelsControllerSniper::NextEnemy() {
  Enemies* record = LevelTable::entry(levelManager, currentLevel, kTable);
  if (!record) return;
  if (record->totalEnemies.empty()) {
    if (GameManager* gm = GameManager::Instance()) gm->GameComplete();
    return;
  }
  // The first target not yet fighting joins, so each kill brings exactly one new target even
  // when the level started with several.
  for (size_t i = 0; i < record->totalEnemies.size(); ++i) {
    // Empty entries and targets already active are passed over: with five targets and the first
    // two awake, the third is woken. When all are awake the call changes nothing, and the level
    // goes on until the list is empty.
    const auto& target = record->totalEnemies[i];
    if (target && !target->activeSelf()) {
      EnemyRoster::activateOne(target.get(), true);
      return;
    }
  }
}

void LevelsControllerSniper::EnemiesIndicatorEnable() {
  // A level outside the table has no list to switch, so nothing happens then.
  if (const Enemies* record = EnemyRoster::quietRecord(levelManager, currentLevel))
    EnemyRoster::setIndicators(record->totalEnemies, true);
}

void LevelsControllerSniper::EnemiesIndicatorDisable() {
  if (const Enemies* record = EnemyRoster::quietRecord(levelManager, currentLevel))
    EnemyRoster::setIndicators(record->totalEnemies, false);
}

GF_REGISTER_COMPONENT(LevelsControllerSniper, "LevelsControllerSniper");
