/*
 * Maps a play mode and campaign map to one table row holding its store keys, event code, level
 * limit and scene. Lookups by given values and by stored values share the same search, and the
 * direct start uses it to validate a request before writing the store keys that a level scene
 * later reads.
 */
#include "game_flow/LevelSelection.h"

#include <array>

namespace LevelSelection {

namespace {
using namespace GameKeys;

// CityArea's start event shares OctaneGhost's code; it sends no complete or failed event, but its
// victories pay and unlock like the other two maps.
const std::array<LevelRoute, 5> kRoutes{{
    {PlayModes::Campaign, CampaignMaps::NukeArea, Level, Unlock, &SelectedLevel, 49, "CNML", true, 50, 3},
    {PlayModes::Campaign, CampaignMaps::OctaneGhost, Level2, Unlock2, &SelectedLevel2, 29, "COML", true, 50, 2},
    {PlayModes::Campaign, CampaignMaps::CityArea, Level3, Unlock3, &SelectedLevel3, 49, "COML", false, 50, 4},
    {PlayModes::Sniper, "", LevelSniper, UnlockSniperLevel, &SelectedLevelSniper, 9, "SML", true, 10, 4},
    {PlayModes::Zombie, "", LevelZombie, UnlockZombieLevel, &SelectedLevelZombie, 19, "ZML", true, 20, 3},
}};
}  // namespace

const LevelRoute* route(std::string_view mode, std::string_view map) {
  for (const LevelRoute& r : kRoutes) {
    if (r.mode != mode) continue;
    // A row with an empty map accepts whatever map is passed, so a leftover campaign map does not
    // disturb sniper or zombie lookups.
    if (r.map.empty() || r.map == map) return &r;
  }
  return nullptr;
}

const LevelRoute* storedRoute() { return route(get(GameKeys::Mode), get(GameKeys::Map)); }

// Any value other than "Map1", including an empty one, gives scene 2.
int multiPlayerScene(std::string_view multiPlayerMap) { return multiPlayerMap == "Map1" ? 3 : 2; }

std::optional<int> writeDirectStart(std::string_view mode, std::string_view map, int level, std::string& error) {
  // Team deathmatch has no table row, so it is handled before the lookup, and the level argument
  // is ignored.
  if (mode == PlayModes::MultiPlayer) {
    const std::string_view tdmMap = map.empty() ? GameKeys::MultiPlayerMap.initial : map;
    set(GameKeys::Mode, mode);
    set(GameKeys::MultiPlayerMap, tdmMap);
    return multiPlayerScene(tdmMap);
  }
  const std::string_view campaignMap = map.empty() && mode == PlayModes::Campaign ? GameKeys::Map.initial : map;
  const LevelRoute* r = route(mode, campaignMap);
  if (!r) {
    error = mode == PlayModes::Campaign ? "unknown campaign map '" + std::string(map) +
                                              "' (NukeArea, OctaneGhost or CityArea)"
                                        : "unknown mode '" + std::string(mode) +
                                              "' (Campaign, Sniper, Zombie or MultiPlayer)";
    return std::nullopt;
  }
  // Checked before anything is stored, so a refused request leaves the keys untouched: sniper
  // level 11 fails because its row ends at 10.
  if (level < 1 || level > r->lastLevel) {
    error = "level " + std::to_string(level) + " is outside 1 to " + std::to_string(r->lastLevel);
    return std::nullopt;
  }
  set(GameKeys::Mode, mode);
  // Other modes leave the stored campaign map as it was.
  if (mode == PlayModes::Campaign) set(GameKeys::Map, campaignMap);
  set(r->levelKey, level);
  return r->scene;
}

}  // namespace LevelSelection
