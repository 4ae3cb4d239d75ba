#pragma once
#include <string>
#include <vector>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// One wave of a zombie level: how many zombies it holds and the templates they are made from.
struct Wave {
  /// Zombies in the wave; a wave always holds at least one of each type.
  int NoOfZombies = 5;
  /// Zombie templates, each carrying a RotwalkZombieStateManager.
  std::vector<engine::Ref<RotwalkZombieStateManager>> _ZombieTypes;
  /// The wave's created zombies that have not died yet.
  std::vector<engine::Ref<engine::GameObject>> _myZombies;

  /// Why this wave cannot be played, or empty (checked as it loads): a wave needs zombies, and
  /// a type to make them from, else it is a free win or filling it never ends.
  std::string contentProblem() const;

  static void reflect(engine::RecordBuilder<Wave>& r) {
    r.field("NoOfZombies", &Wave::NoOfZombies)
        .range(1, 10000)
        .field("_ZombieTypes", &Wave::_ZombieTypes)
        .field("_myZombies", &Wave::_myZombies);
  }
};

}  // namespace Rotwalk
