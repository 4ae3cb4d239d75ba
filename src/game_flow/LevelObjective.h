#pragma once
// What a level asks of the player, in a few words for the start of the run.
#include <string>

namespace LevelObjective {
/// "Eliminate 8 soldiers", "Survive 5 waves", "First team to 30 kills wins", ... for the stored
/// mode and the loaded level; empty when the scene has nothing to tell.
std::string text();
/// Seconds the objective stays on screen at the start.
inline constexpr float kShownSeconds = 5.0f;
}  // namespace LevelObjective
