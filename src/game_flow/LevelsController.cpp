#include "game_flow/LevelsController.h"

#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/SceneInstance.h"

engine::Ref<LevelsController> LevelsController::_localInstance;

LevelsController* LevelsController::Instance() { return SceneInstance::cached(_localInstance); }

void LevelsController::reflect(engine::TypeBuilder<LevelsController>& t) {
  t.field("levelReward", &LevelsController::levelReward)
      .field("levelData", &LevelsController::levelData)
      .field("currentLevel", &LevelsController::currentLevel)
      .message("EnemiesIndicatorEnable", &LevelsController::EnemiesIndicatorEnable)
      .message("EnemiesIndicatorDisable", &LevelsController::EnemiesIndicatorDisable);
}

void LevelsController::start() {
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Campaign) return;
  if (GameManager* gm = GameManager::Instance()) currentLevel = gm->currentLevel - 1;
}

int LevelsController::GetCurnt_LvlReward() const {
  return LevelTable::valueOr(levelReward, currentLevel, "LevelsController.levelReward", 0);
}

// The soldiers' off-screen indicator arrives with the soldiers themselves.
void LevelsController::EnemiesIndicatorEnable() {}
void LevelsController::EnemiesIndicatorDisable() {}

GF_REGISTER_COMPONENT(LevelsController, "LevelsController");
