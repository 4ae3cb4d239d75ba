#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace Rotwalk {
class RotwalkZombieStateManager;
}

namespace autoplay {

/// What the built-in player does in zombie mode, decided once a frame: keep moving round the
/// start point, back away from the zombies closest to it, turn onto the nearest zombie in
/// sight and shoot it in the head when the head shows.
class ZombieAutoplay {
 public:
  struct Moves {
    /// Wanted world direction of travel on the ground (zero: stand).
    engine::Vec3 travel{0.0f};
    bool look = false;
    /// Where the view should point.
    engine::Vec3 aimPoint{0.0f};
    bool fire = false;
    bool aim = false;
  };

  /// Beyond this distance from the start point the player drifts back (spawn points stay near).
  float homeRadius = 4.0f;
  /// Zombies closer than this push the player away.
  float backAwayWithin = 9.0f;

  Moves decide(const engine::Vec3& feet, const engine::Vec3& eye, const engine::Vec3& forward);
  /// Living zombies in the level, for the log.
  static std::vector<Rotwalk::RotwalkZombieStateManager*> livingZombies();

 private:
  struct Sight {
    bool visible = false;
    engine::Vec3 point{0.0f};
  };
  Sight sightOf(Rotwalk::RotwalkZombieStateManager* zombie, const engine::Vec3& eye) const;
  bool aimRayOnZombie(const engine::Vec3& eye, const engine::Vec3& forward) const;
  engine::Vec3 travel(const engine::Vec3& feet, const std::vector<Rotwalk::RotwalkZombieStateManager*>& zombies);

  engine::Vec3 home_{0.0f};
  bool homeKnown_ = false;
  float orbitSign_ = 1.0f;
  float nextOrbitFlip_ = 0.0f;
  engine::Ref<Rotwalk::RotwalkZombieStateManager> target_;
};

}  // namespace autoplay
