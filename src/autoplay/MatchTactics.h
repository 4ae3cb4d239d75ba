#pragma once
// How the built-in player fights a team deathmatch, where it has 20 hit points, its team
// around it and soldiers that see it across the yard: it shoots back at the soldiers' own
// range, keeps moving sideways while it fights, and walks with its team rather than ahead of
// it.
#include "platform/core/Math.h"

namespace autoplay::MatchTactics {

/// True while a team deathmatch is being played.
bool active();
/// The distance within which a visible enemy is shot at rather than walked towards.
float engageRange(float otherModes);
/// The stick push of one frame of fighting: sideways, turning about every `flipSeconds`;
/// `sign` holds the current side and `nextFlip` the time of the next turn.
engine::Vec2 strafe(float now, float& sign, float& nextFlip);
/// Where to walk with no enemy in sight: towards `goal`, unless the player has left its team
/// behind, then back to the nearest living ally first.
engine::Vec3 walkGoal(const engine::Vec3& feet, const engine::Vec3& goal);

}  // namespace autoplay::MatchTactics
