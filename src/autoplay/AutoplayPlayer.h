#pragma once
#include <optional>
#include "autoplay/AutoplayCloseCombat.h"
#include "autoplay/AutoplaySkill.h"
#include <string>
#include <vector>

#include "autoplay/ZombieAutoplay.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class playercontroller;
namespace Skirmark {
class HealthScript;
class HitBox;
}

namespace autoplay {

/// The built-in player. Every frame it looks at the level as a player would (where the body
/// is, where the living soldiers are, what the view points at) and works the same named axes
/// and buttons a person would: it walks a navmesh path to the nearest soldier, turns and tilts
/// the view onto it, fires while the aim ray is on it, reloads when the magazine runs dry and
/// sidesteps while it reloads. In sniper mode it stays on the perch and only aims and fires.
class AutoplayPlayer : public engine::Component {
 public:
  /// Beyond this distance a visible soldier is walked towards rather than shot at.
  float engageRange = 45.0f;
  /// Fraction of the look error closed per frame.
  float lookGain = 0.25f;
  /// Seconds between path queries.
  float repathInterval = 0.5f;

  void update() override;
  void onDisable() override;

  /// Plays with the reactions, aim and habits of `profile`; its draws are seeded by `seed`.
  void setSkill(const SkillProfile& profile, uint32_t seed) { human_ = HumanAim(profile, seed); }

  /// The soldier aimed at last frame, if any (for tests and the log).
  Skirmark::HealthScript* currentTarget() const { return target_.get(); }
  /// Wall-clock seconds spent in this player's own frames, so benchmarks can show the game's
  /// frame apart from the built-in player's.
  double busySeconds() const { return busySeconds_; }

 private:
  struct Sight {
    bool visible = false;
    engine::Vec3 point{0.0f};
  };
  struct Intent {
    engine::Vec2 move{0.0f};
    float yaw = 0.0f;
    float pitch = 0.0f;
    bool look = false;
    bool fire = false;
    bool aim = false;
    bool reload = false;
    bool jump = false;
    bool grenade = false;
    bool melee = false;
  };

  void play();
  bool playing(playercontroller*& body);
  void chooseTarget(const engine::Vec3& eye);
  Sight sightOf(Skirmark::HealthScript* soldier, const engine::Vec3& eye) const;
  /// Points worth aiming at on a soldier, the middle of the body first, then its limbs, and the
  /// head last: over a roof edge or a wall it may be all that shows.
  std::vector<engine::Vec3> aimPoints(Skirmark::HealthScript* soldier, bool withHeads) const;
  /// A soldier's hit boxes, found once per soldier.
  const std::vector<engine::Ref<Skirmark::HitBox>>& hitBoxesOf(Skirmark::HealthScript* soldier) const;
  /// The target's sight: followed every frame while it shows, looked for a few times a second
  /// while it hides.
  Sight targetSight(const engine::Vec3& eye);
  bool aimRayOn(Skirmark::HealthScript* soldier, const engine::Vec3& eye, const engine::Vec3& forward) const;
  engine::Vec3 walkTowards(const engine::Vec3& from, const engine::Vec3& goal);
  void engage(Intent& intent, const engine::Vec3& eye, const engine::Vec3& forward, const Sight& sight, bool sniper);
  void approach(Intent& intent, const engine::Vec3& feet, const engine::Vec3& eye, bool sniper);
  /// Between fights: walks over a pickup a dead soldier left nearby and takes an offered
  /// weapon (AutoplayDrops.cpp). False when there is none worth the detour.
  bool collectDrop(Intent& intent, const engine::Vec3& feet, playercontroller& body);
  engine::GameObject* nearestDrop(const engine::Vec3& feet, const playercontroller& body);
  /// In a fight with an empty magazine: heads for the nearest spot the target cannot see
  /// (AutoplayCover.cpp). False when there is no such need or no such spot.
  bool takeCover(Intent& intent, const engine::Vec3& feet, bool inFight);
  void unstick(Intent& intent, const engine::Vec3& feet, bool wantsToMove);
  void reloadWhenDry(Intent& intent, bool inFight);
  /// Grenades at groups and strikes at close range (AutoplayCloseCombat), aimed at `target`.
  void closeQuarters(Intent& intent, const engine::Vec3& eye, const engine::Vec3& forward, const engine::Vec3& target,
                     const std::vector<engine::Vec3>& foes);
  void apply(const Intent& intent, const engine::Vec3& forward);
  void letGo();
  /// Zombie mode: the moves of `zombies_`, worked through the same controls.
  void playZombies(const playercontroller* body, const engine::Vec3& feet, const engine::Vec3& eye,
                   const engine::Vec3& forward);
  /// A line in the developer log every two seconds: where the player is and what it does.
  void report(const playercontroller* body, const Intent& intent);

  double busySeconds_ = 0.0;
  /// Lines of sight worked out this frame: a soldier is looked at once however often asked.
  mutable std::vector<std::pair<const Skirmark::HealthScript*, Sight>> sightsThisFrame_;
  struct SoldierBoxes {
    engine::Ref<Skirmark::HealthScript> soldier;
    std::vector<engine::Ref<Skirmark::HitBox>> boxes;
  };
  mutable std::vector<SoldierBoxes> hitBoxes_;
  float nextTargetChoice_ = 0.0f;
  engine::Ref<Skirmark::HealthScript> sightTarget_;
  bool targetInSight_ = false;
  float nextHiddenLook_ = 0.0f;
  engine::Ref<playercontroller> body_;
  AutoplayCloseCombat closeCombat_;
  engine::Ref<Skirmark::HealthScript> target_;
  std::vector<engine::Vec3> path_;
  engine::Vec3 pathGoal_{0.0f};
  float nextRepath_ = 0.0f;
  engine::Vec3 lastProgressPoint_{0.0f};
  float progressCheckAt_ = 0.0f;
  float unstickUntil_ = 0.0f;
  float strafeSign_ = 1.0f;
  float nextStrafeFlip_ = 0.0f;
  float nextReload_ = 0.0f;
  float lastSeen_ = -100.0f;
  engine::Vec3 perch_{0.0f};
  bool perchKnown_ = false;
  float nextReport_ = 0.0f;
  float lastYaw_ = 0.0f;
  float lastPitch_ = 0.0f;
  bool haveLastLook_ = false;
  bool holding_ = false;
  ZombieAutoplay zombies_;
  HumanAim human_;
  engine::Ref<engine::GameObject> drop_;
  std::string dropName_;
  float dropGiveUpAt_ = 0.0f;
  float dropDistance_ = 0.0f;
  float nextDropLook_ = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> droppedOut_;
  std::optional<engine::Vec3> coverSpot_;
  float coverRethinkAt_ = 0.0f;
};

}  // namespace autoplay
