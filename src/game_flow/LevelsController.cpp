/*
 * Runs the campaign mode's fights: start() turns the run's level number into a table index, fills
 * that record's soldier list from the templates, wakes a first batch if the record asks for one
 * and shows the reward. NextEnemy() works on the same list, waking a further batch or, once the
 * list is empty, completing the game. The outline and indicator methods also go through this list,
 * so start() has to fill it first. In other modes start() returns at once.
 */
#include "game_flow/LevelsController.h"

#include "Skirmark/SoldierDifficulty.h"
#include "front_end/SoundController.h"
#include "game_flow/EnemyRoster.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/SceneInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"

engine::Ref<LevelsController> LevelsController::_localInstance;
namespace {
constexpr size_t kBatch = 4;
constexpr const char* kTable = "LevelsController.levelData";

// The count outlives scenes but not the engine: a second game in the same process (a test
// after another) starts from nothing.
struct CampaignDeaths : engine::EngineModule {
  explicit CampaignDeaths(engine::Engine&) {}
  int count = 0;
};
}  // namespace

// The result refers into the current engine's module, so a caller's write changes the shared
// count; do not keep it beyond that engine.
int& LevelsController::deathCount() { return engine::Engine::current().module<CampaignDeaths>().count; }

LevelsController* LevelsController::Instance() { return SceneInstance::cached(_localInstance); }

void LevelsController::reflect(engine::TypeBuilder<LevelsController>& t) {
  t.field("enemyTemplates", &LevelsController::enemyTemplates)
      .field("levelReward", &LevelsController::levelReward)
      .range(0, LevelTable::kMostRewardCoins)
      .field("levelData", &LevelsController::levelData)
      .field("currentLevel", &LevelsController::currentLevel)
      .field("totalCoins", &LevelsController::totalCoins)
      .message("NextEnemy", &LevelsController::NextEnemy)
      .message("EnemiesInList", &LevelsController::EnemiesInList)
      .message("EnemiesIndicatorEnable", &LevelsController::EnemiesIndicatorEnable)
      .message("EnemiesIndicatorDisable", &LevelsController::EnemiesIndicatorDisable);
}

std::string LevelsController::contentProblem() const {
  if (!levelData.empty() && enemyTemplates.empty()) return "field 'enemyTemplates': the levels need soldier templates";
  return {};
}

void LevelsController::start() {
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Campaign) return;
  // Level 5 of 20 becomes index 4; forLevel() below gets the 1-based 5 back. Without a GameManager
  // the field keeps its loaded value.
  if (GameManager* gm = GameManager::Instance()) currentLevel = gm->currentLevel - 1;
  Enemy* record = LevelTable::entry(levelData, currentLevel, kTable);
  if (!record) return;
  const auto difficulty =
      Skirmark::SoldierDifficulty::forLevel(currentLevel + 1, static_cast<int>(levelData.size()));
  EnemyRoster::spawn(enemyTemplates, record->enemiesType.size(), record->enemiesPosition, record->totalEnemies, kTable,
                     [&](engine::GameObject& soldier) { difficulty.apply(soldier); });
  // enemiesWave is only a switch here: 1 and 7 both ask for kBatch soldiers, 0 for none.
  if (record->enemiesWave >= 1) EnemyRoster::activate(record->totalEnemies, kBatch, false);
  if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(AudioType::GameStartAudio);
  UiText::show(totalCoins, std::to_string(GetCurnt_LvlReward()));
}

void LevelsController::NextEnemy() {
  Enemy* record = LevelTable::entry(levelData, currentLevel, kTable);
  if (!record) return;
  // Victory is judged by the list alone, so a list that was never filled counts as won too. With 9
  // soldiers left the call below asks for 4, with 3 left for 3.
  if (record->totalEnemies.empty()) {
    if (GameManager* gm = GameManager::Instance()) gm->GameComplete();
    return;
  }
  EnemyRoster::activate(record->totalEnemies, record->totalEnemies.size() > kBatch ? kBatch : record->totalEnemies.size(),
                        true);
}

void LevelsController::EnemiesInList() {
  if (const Enemy* record = EnemyRoster::quietRecord(levelData, currentLevel)) EnemyRoster::clearOutlines(record->totalEnemies);
}

int LevelsController::GetCurnt_LvlReward() const {
  // The reward table may be shorter than levelData: such a level still plays, and its reward reads
  // 0.
  return LevelTable::valueOr(levelReward, currentLevel, "LevelsController.levelReward", 0);
}

void LevelsController::EnemiesIndicatorEnable() {
  if (const Enemy* record = EnemyRoster::quietRecord(levelData, currentLevel))
    EnemyRoster::setIndicators(record->totalEnemies, true);
}

void LevelsController::EnemiesIndicatorDisable() {
  if (const Enemy* record = EnemyRoster::quietRecord(levelData, currentLevel))
    EnemyRoster::setIndicators(record->totalEnemies, false);
}

GF_REGISTER_COMPONENT(LevelsController, "LevelsController");
