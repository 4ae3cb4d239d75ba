/*
 * Starts a level straight from a button click. Each Play method hands its mode and map to play,
 * which asks LevelSelection to write the selection for level 1 and then loads the scene index it
 * returns.
 */
#include "front_end/QuickStartMenu.h"

#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void QuickStartMenu::reflect(engine::TypeBuilder<QuickStartMenu>& t) {
  t.field("campaignMap", &QuickStartMenu::campaignMap)
      .field("multiPlayerMap", &QuickStartMenu::multiPlayerMap)
      .message("PlayCampaign", &QuickStartMenu::PlayCampaign)
      .message("PlaySniper", &QuickStartMenu::PlaySniper)
      .message("PlayZombie", &QuickStartMenu::PlayZombie)
      .message("PlayMultiPlayer", &QuickStartMenu::PlayMultiPlayer);
}

void QuickStartMenu::PlayCampaign() { play(PlayModes::Campaign, campaignMap); }
void QuickStartMenu::PlaySniper() { play(PlayModes::Sniper, ""); }
void QuickStartMenu::PlayZombie() { play(PlayModes::Zombie, ""); }
void QuickStartMenu::PlayMultiPlayer() { play(PlayModes::MultiPlayer, multiPlayerMap); }

void QuickStartMenu::play(std::string_view mode, std::string_view map) {
  std::string error;
  // The selection is written before the load, so it is in place when the level scene opens.
  // Without a scene index nothing is loaded, and the error text goes to the log.
  if (const std::optional<int> scene = LevelSelection::writeDirectStart(mode, map, 1, error)) {
    engine::Engine::current().scenes().load(*scene);
  } else {
    engine::Log::warning("QuickStartMenu: " + error);
  }
}

GF_REGISTER_COMPONENT(QuickStartMenu, "QuickStartMenu");
