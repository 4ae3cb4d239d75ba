#pragma once
#include <vector>

#include "platform/core/Math.h"

/// When the autoplay throws a grenade or strikes: a grenade at a group of foes at throwing
/// range in front of it, a strike at a foe within arm's reach while the gun is dry.
class AutoplayCloseCombat {
 public:
  struct Moves {
    bool grenade = false;
    bool melee = false;
  };
  /// Thrown at groups from this far and no farther (the throw carries about 13 m on the flat).
  float throwMin = 7.0f;
  float throwMax = 17.0f;
  /// Foes within this of the target count as its group; at least `groupSize` of them, target
  /// included.
  float groupRadius = 8.0f;
  int groupSize = 2;
  float throwInterval = 6.0f;
  float strikeWithin = 2.2f;
  float strikeInterval = 0.8f;

  /// `target` is the foe aimed at, `foes` every living foe (the target among them).
  Moves decide(const engine::Vec3& eye, const engine::Vec3& forward, const engine::Vec3& target,
               const std::vector<engine::Vec3>& foes);

 private:
  bool groupAt(const engine::Vec3& target, const std::vector<engine::Vec3>& foes) const;
  float nextThrow_ = 0.0f;
  float nextStrike_ = 0.0f;
};
