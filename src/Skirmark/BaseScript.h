#pragma once
#include <string>

#include "Skirmark/SoldierState.h"
#include "platform/core/Component.h"

namespace engine {
class NavMeshAgent;
}

namespace Skirmark {

class GunScript;
class HealthScript;
class SoldierSenses;
class TargetScript;

/// A soldier's mind: explicit states (idle, patrol, investigate, advance, engage, seek cover,
/// in cover, dodge, stagger, search, retreat, dead), each with an enter and a tick; every
/// switch is logged with its reason, at most a few per frame. Unaware, it sweeps towards where
/// the enemy was put in; a contact from its SoldierSenses (heard, hit, told) sends it to look;
/// sight (TargetScript) makes it fight from cover, and a lost enemy is searched for from its
/// last known position outwards.
class BaseScript : public engine::Component {
 public:
  /// Shields are full again: the soldier may leave cover and fire. Cleared when they break.
  bool shouldFireFromCover = true;
  float walkSpeed = 3.0f;
  float runSpeed = 5.0f;
  /// Beyond this distance the soldier closes in before it fires.
  float engageRange = 30.0f;
  /// Where an advance stops, short of the target.
  float preferredRange = 14.0f;
  /// Angle off the straight line to the target at which this soldier approaches (spread).
  float approachAngle = 0.0f;
  float coverSearchRadius = 9.0f;
  int coverSamples = 16;
  float minTimeInCover = 1.5f;
  float maxTimeInCover = 4.5f;
  /// Chance to go for cover when the gun reloads.
  float coverOdds = 0.6f;
  /// Seconds after leaving cover before seeking it again.
  float coverCooldown = 5.0f;
  float dodgeOdds = 0.2f;
  float dodgeDistance = 2.5f;
  float dodgeCooldown = 3.0f;
  float staggerDuration = 0.5f;
  /// How far the hips drop when the soldier crouches.
  float crouchDrop = 0.55f;
  /// Seconds without sight before an engaging soldier moves to find the target again.
  float lostSightTime = 1.5f;
  /// Degrees per second the soldier turns to face its target while standing.
  float turnSpeed = 360.0f;
  /// Set on sniper targets: the soldier never moves.
  bool holdPosition = false;
  /// A post that holds its position still walks this far to either side while unaware (0: it
  /// stands).
  float beat = 0.0f;
  /// "rifleman", "gunner", "scout" or "heavy".
  std::string role = "rifleman";
  /// Below this share of its health the soldier falls back to cover farther away, once.
  float retreatHealth = 0.3f;
  /// Unaware, the patrol sweeps from the soldier's post to the enemy's way in over this many
  /// seconds, its beat shrinking from `patrolRadius` to a few metres.
  float sweepTime = 45.0f;
  float patrolRadius = 25.0f;
  /// Seconds a search lasts; its points widen to `searchRadius` around the last known position.
  float searchTime = 20.0f;
  float searchRadius = 18.0f;
  bool logStateChanges = true;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<TargetScript> targetScript;
  engine::Ref<GunScript> gunScript;

  /// With some odds, and not too often, dodges sideways out of the line of fire.
  void CheckToSeeIfWeShouldDodge();
  /// True while the soldier sits in cover.
  bool HaveCover() const { return state_ == SoldierState::InCover; }
  /// Interrupts the soldier for a moment (a heavy hit or the player's touch).
  void StaggerAgent();
  /// Ends the mind for good; the body is a ragdoll now.
  void KillAi();
  SoldierState state() const { return state_; }
  /// True while the soldier keeps low (in cover).
  bool crouched() const { return crouched_; }
  /// State switches since the soldier woke.
  int switches() const { return switches_; }

  static void reflect(engine::TypeBuilder<BaseScript>& t);
  void awake() override;
  void start() override;
  void update() override;

 private:
  void enterState(SoldierState state);
  void tickState(SoldierState state, float dt);

  void switchTo(SoldierState next, const char* reason);

  void enterIdle();
  void tickIdle(float dt);
  void enterAdvance();
  void tickAdvance(float dt);
  void enterEngage();
  void tickEngage(float dt);
  void enterSeekCover();
  void tickSeekCover(float dt);
  void enterInCover();
  void tickInCover(float dt);
  void enterDodge();
  void tickDodge(float dt);
  void enterStagger();
  void tickStagger(float dt);
  void enterDead();
  void tickDead(float dt);
  void enterPatrol();
  void tickPatrol(float dt);
  void enterInvestigate();
  void tickInvestigate(float dt);
  void enterSearch();
  void tickSearch(float dt);
  void enterRetreat();
  void tickRetreat(float dt);

  /// The switches every unaware state shares: fight what is seen, look into what is sensed.
  /// True when it switched.
  bool huntRules();
  /// Seconds a gunner or heavy keeps firing at the spot where its enemy vanished.
  float suppressTime() const;
  /// Where the unaware patrol goes next on its shrinking sweep.
  engine::Vec3 patrolPoint() const;
  float healthShare() const;
  /// Stands up, holds fire and picks a new walking goal at the next tick.
  void startWalking();
  /// A point in a random direction from `centre`, between `nearest` × `radius` and `radius` away.
  static engine::Vec3 pointAround(const engine::Vec3& centre, float radius, float nearest = 1.0f);
  bool goToCover(float radius, float speed);
  bool moveTo(const engine::Vec3& point, float speed);
  /// Moves whether or not the soldier holds its position (a post's beat).
  bool walkTo(const engine::Vec3& point, float speed);
  void walkTheBeat(float dt);
  void stopMoving();
  bool arrived() const;
  void faceTarget(float dt);
  void setCrouched(bool crouched);
  float distanceToTarget() const;
  engine::Vec3 advancePoint() const;

  engine::Ref<HealthScript> health_;
  engine::Ref<engine::Transform> hips_;
  float hipsHeight_ = 0.0f;
  bool crouched_ = false;
  SoldierState state_ = SoldierState::Idle;
  float inState_ = 0.0f;
  float unseen_ = 0.0f;
  float sinceCover_ = 1e9f;
  float sinceDodge_ = 1e9f;
  float repath_ = 0.0f;
  engine::Vec3 goal_{0.0f};
  bool wasReloading_ = false;
  int switchesThisFrame_ = 0;
  int64_t frame_ = -1;
  int switches_ = 0;
  SoldierRole role_ = SoldierRole::Rifleman;
  engine::Ref<SoldierSenses> senses_;
  engine::Vec3 post_{0.0f};
  engine::Vec3 wayIn_{0.0f};
  bool hasWayIn_ = false;
  float alive_ = 0.0f;
  float fullHealth_ = 0.0f;
  bool retreated_ = false;
  float beatSide_ = 1.0f;
  engine::Vec3 beatAxis_{1.0f, 0.0f, 0.0f};
  /// Time of the contact being looked into.
  float followed_ = -1e9f;
};

}  // namespace Skirmark
