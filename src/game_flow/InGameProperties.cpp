#include "game_flow/InGameProperties.h"

#include <optional>
#include <string>

#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/UiText.h"

engine::Ref<InGameProperties> InGameProperties::localInstance;

InGameProperties* InGameProperties::Instance() { return SceneInstance::lookup(localInstance); }

void InGameProperties::reflect(engine::TypeBuilder<InGameProperties>& t) {
  t.field("levelRewardText", &InGameProperties::levelRewardText)
      .field("doubleRewardText", &InGameProperties::doubleRewardText)
      .field("autoShootOn", &InGameProperties::autoShootOn)
      .field("autoShootOff", &InGameProperties::autoShootOff)
      .message("GameStats", &InGameProperties::GameStats);
}

namespace {
std::optional<int> levelReward() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Campaign) {
    const LevelsController* levels = LevelsController::Instance();
    if (!levels) return std::nullopt;
    return levels->GetCurnt_LvlReward();
  }
  if (mode == PlayModes::Sniper) {
    const LevelsControllerSniper* levels = LevelsControllerSniper::Instance();
    const GameManager* run = GameManager::Instance();
    if (!levels || !run) return std::nullopt;
    return LevelTable::valueOr(levels->missionReward, run->currentLevel - 1, "LevelsControllerSniper.missionReward", 0);
  }
  return std::nullopt;
}
}  // namespace

void InGameProperties::GameStats() {
  const std::optional<int> reward = levelReward();
  if (!reward) return;
  UiText::show(levelRewardText, std::to_string(*reward));
  GameKeys::add(GameKeys::Cash, *reward);
  UiText::show(doubleRewardText, std::to_string(*reward));
}

GF_REGISTER_COMPONENT(InGameProperties, "InGameProperties");
