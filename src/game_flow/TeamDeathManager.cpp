#include "game_flow/TeamDeathManager.h"

#include "game_flow/SceneInstance.h"

engine::Ref<TeamDeathManager> TeamDeathManager::localinstance;

TeamDeathManager* TeamDeathManager::Instance() { return SceneInstance::cached(localinstance); }

void TeamDeathManager::reflect(engine::TypeBuilder<TeamDeathManager>& t) {
  t.message("EnableIndicator", &TeamDeathManager::EnableIndicator)
      .message("DisableIndicator", &TeamDeathManager::DisableIndicator);
}

// The soldiers' off-screen indicator arrives with the soldiers themselves.
void TeamDeathManager::EnableIndicator() {}
void TeamDeathManager::DisableIndicator() {}
// The respawn arrives with the match itself.
void TeamDeathManager::PlayerDead() {}
// The score and the replacements arrive with the match itself.
void TeamDeathManager::PlayerTeamDead(engine::Transform*) {}
void TeamDeathManager::EnemyTeamDead(engine::Transform*) {}

GF_REGISTER_COMPONENT(TeamDeathManager, "TeamDeathManager");
