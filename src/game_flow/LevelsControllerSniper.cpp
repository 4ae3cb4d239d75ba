#include "game_flow/LevelsControllerSniper.h"

#include "game_flow/SceneInstance.h"

engine::Ref<LevelsControllerSniper> LevelsControllerSniper::localinstance;

LevelsControllerSniper* LevelsControllerSniper::Instance() { return SceneInstance::cached(localinstance); }

void LevelsControllerSniper::reflect(engine::TypeBuilder<LevelsControllerSniper>& t) {
  t.field("levelManager", &LevelsControllerSniper::levelManager)
      .field("missionReward", &LevelsControllerSniper::missionReward)
      .message("EnemiesIndicatorEnable", &LevelsControllerSniper::EnemiesIndicatorEnable)
      .message("EnemiesIndicatorDisable", &LevelsControllerSniper::EnemiesIndicatorDisable);
}

// The targets' off-screen indicator arrives with the soldiers themselves.
void LevelsControllerSniper::EnemiesIndicatorEnable() {}
void LevelsControllerSniper::EnemiesIndicatorDisable() {}

GF_REGISTER_COMPONENT(LevelsControllerSniper, "LevelsControllerSniper");
