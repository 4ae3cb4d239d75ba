#pragma once
// Which keys, event code and scene belong to each play mode and campaign map, and the direct
// start of a level that bypasses the menu.
#include <optional>
#include <string>
#include <string_view>

#include "game_flow/GameKeys.h"
#include "platform/core/EngineModule.h"

namespace engine {
class Engine;
}

namespace PlayModes {
inline constexpr std::string_view Campaign = "Campaign";
inline constexpr std::string_view Sniper = "Sniper";
inline constexpr std::string_view Zombie = "Zombie";
inline constexpr std::string_view MultiPlayer = "MultiPlayer";
}  // namespace PlayModes

namespace CampaignMaps {
inline constexpr std::string_view NukeArea = "NukeArea";
inline constexpr std::string_view OctaneGhost = "OctaneGhost";
inline constexpr std::string_view CityArea = "CityArea";
}  // namespace CampaignMaps

namespace Scenes {
inline constexpr int Startup = 0;
inline constexpr int Menu = 1;
}  // namespace Scenes

/// One row of the level table: a campaign map, or a mode with numbered levels.
struct LevelRoute {
  std::string_view mode;
  std::string_view map;  // empty outside the campaign
  GameKeys::IntKey levelKey;
  GameKeys::IntKey unlockKey;
  /// Null when the row writes no selected level.
  const GameKeys::IntKey* selectedKey;
  /// The selected level is written while the cleared level is at most this.
  int selectedUpTo;
  std::string_view eventCode;
  /// False where a victory or defeat sends no complete or failed analytics event.
  bool sendsResultEvents;
  int lastLevel;
  int scene;
};

namespace LevelSelection {

/// The row for a mode and campaign map; null for team deathmatch and unknown values.
const LevelRoute* route(std::string_view mode, std::string_view map);
/// The row for the mode and map held in the store.
const LevelRoute* storedRoute();
/// The level scene of team deathmatch for a "MultiPlayerMap" value.
int multiPlayerScene(std::string_view multiPlayerMap);

/// Writes what the menu would for a level start ("Mode", "Map" or "MultiPlayerMap", the
/// mode's level key) and returns its scene; nullopt with `error` set for an unknown mode or map
/// or a level outside 1 to the mode's last level.
std::optional<int> writeDirectStart(std::string_view mode, std::string_view map, int level, std::string& error);

}  // namespace LevelSelection

/// Where the start-up scene goes once it has run: the menu, or a level asked for directly.
class StartupRoute : public engine::EngineModule {
 public:
  explicit StartupRoute(engine::Engine&) {}
  int nextScene = Scenes::Menu;
};
