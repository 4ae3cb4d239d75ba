#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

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
    /// No zombie has shown for a while: walk the navmesh to `huntGoal` instead of `travel`.
    bool hunt = false;
    engine::Vec3 huntGoal{0.0f};
  };

  /// Beyond this distance from the start point the player drifts back (spawn points stay near).
  float homeRadius = 4.0f;
  /// Zombies closer than this push the player away.
  float backAwayWithin = 9.0f;
  /// Seconds without a zombie in sight after which the player goes looking for the nearest.
  float huntAfter = 5.0f;

  Moves decide(const engine::Vec3& feet, const engine::Vec3& eye, const engine::Vec3& forward);
  /// Living zombies in the level, for the log.
  static std::vector<Rotwalk::RotwalkZombieStateManager*> livingZombies();

 private:
  struct Sight {
    bool visible = false;
    engine::Vec3 point{0.0f};
  };
  Sight sightOf(Rotwalk::RotwalkZombieStateManager* zombie, const engine::Vec3& eye) const;
  /// The head when the rig names one (found once per zombie), else where a head would be.
  engine::Vec3 headOf(const Rotwalk::RotwalkZombieStateManager* zombie) const;
  /// The nearest zombie in sight, looked for over all of them (a line cast each).
  void scan(const std::vector<Rotwalk::RotwalkZombieStateManager*>& nearestFirst, const engine::Vec3& eye,
            Sight& sight);
  bool aimRayOnZombie(const engine::Vec3& eye, const engine::Vec3& forward) const;
  engine::Vec3 travel(const engine::Vec3& feet, const std::vector<Rotwalk::RotwalkZombieStateManager*>& zombies);

  engine::Vec3 home_{0.0f};
  bool homeKnown_ = false;
  float orbitSign_ = 1.0f;
  float nextOrbitFlip_ = 0.0f;
  engine::Ref<Rotwalk::RotwalkZombieStateManager> target_;
  float nextScan_ = 0.0f;
  struct Head {
    engine::Ref<Rotwalk::RotwalkZombieStateManager> zombie;
    engine::Ref<engine::Transform> head;  // null: the rig names none
  };
  mutable std::vector<Head> heads_;
  float lastSighting_ = 0.0f;
  /// Going after a zombie that keeps out of sight, until one comes near.
  bool hunting_ = false;
};

}  // namespace autoplay
