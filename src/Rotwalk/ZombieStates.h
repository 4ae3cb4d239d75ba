#pragma once
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// What a zombie is doing; the state manager runs the matching behaviour once per physics tick.
enum class ZombieStates { Idle = 0, Patrolling = 1, Chasing = 2, Hit = 3, Attacking = 4, Eating = 5, Die = 6 };

}  // namespace Rotwalk

GF_ENUM_NAMES(Rotwalk::ZombieStates, {Rotwalk::ZombieStates::Idle, "Idle"},
              {Rotwalk::ZombieStates::Patrolling, "Patrolling"}, {Rotwalk::ZombieStates::Chasing, "Chasing"},
              {Rotwalk::ZombieStates::Hit, "Hit"}, {Rotwalk::ZombieStates::Attacking, "Attacking"},
              {Rotwalk::ZombieStates::Eating, "Eating"}, {Rotwalk::ZombieStates::Die, "Die"});
