#include "game_flow/LevelManager.h"

#include "game_flow/SceneInstance.h"

engine::Ref<LevelManager> LevelManager::localInstance;

LevelManager* LevelManager::Instance() { return SceneInstance::cached(localInstance); }

void LevelManager::reflect(engine::TypeBuilder<LevelManager>& t) {
  t.field("ZombiesFailKills", &LevelManager::ZombiesFailKills);
}

GF_REGISTER_COMPONENT(LevelManager, "LevelManager");
