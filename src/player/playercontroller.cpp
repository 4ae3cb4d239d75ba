#include "player/playercontroller.h"

#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Log.h"

void playercontroller::reflect(engine::TypeBuilder<playercontroller>& t) {
  t.field("HealthBar", &playercontroller::HealthBar);
}

// The best time and wave come from the survival clock and the wave spawner, which join later.
void playercontroller::BEST_OTHER_ZOMBIES_STATS() {
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Zombie) return;
  engine::Log::info("update stats ");
}

GF_REGISTER_COMPONENT(playercontroller, "playercontroller");
