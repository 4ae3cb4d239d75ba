/*
 * Walks a zombie round its waypoint list. Patrol steers the current leg through turnOrWalk,
 * returns while stillWalking reports progress, then fills the manager's delay timer and finally
 * sends the agent to nextWaypoint. resetPath cuts through both the walking test and the delay, and
 * is cleared once a waypoint has been taken.
 */
#include "Rotwalk/ZombiePatrolBehaviour.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/core/Clock.h"

namespace Rotwalk {

namespace {
constexpr float kWalkBlendRate = 5.0f;
}

void ZombiePatrolBehaviour::turnOrWalk() {
  engine::NavMeshAgent* nav = _nav.get();
  engine::Animator* anim = _anim.get();
  const ZombieLocomotionBehaviour& loco = _mgr->Locomotion;
  if ((anim && anim->getBool("ZombieIsTurning")) || _mgr->offmeshBehaviour.isTraversing) return;
  engine::Transform* t = _mgr->transform();
  const float angle = ZombieMath::GetAngle(t->forward(), nav->desiredVelocity(), t->up());
  // With a threshold of 65, a course 80 degrees to the left requests turn -1, while one 40 degrees
  // off is walked.
  if ((angle < -loco.PatrolAngleThreshold || angle > loco.PatrolAngleThreshold) && loco.useTurnOnSpot) {
    if (anim) anim->setInt("ZombieTurn", angle < 0.0f ? -1 : 1);
  } else {
    ZombieMath::blendWalk(_mgr->Locomotion, anim, PatrolAnimation, kWalkBlendRate);
  }
}

bool ZombiePatrolBehaviour::stillWalking() const {
  // Uses `_nav` without a test: Patrol checks it first.
  const engine::NavMeshAgent* nav = _nav.get();
  if (nav->remainingDistance() > nav->stoppingDistance && nav->pathStatus() == engine::NavPathStatus::Complete &&
      !nav->isPathStale() && !resetPath)
    return true;
  return nav->hasPath() && glm::length(nav->velocity()) > 0.0f && !resetPath;
}

void ZombiePatrolBehaviour::Patrol() {
  WaypointsPath* path = PatrolPath.get();
  engine::NavMeshAgent* nav = _nav.get();
  if (_mgr->currentZombieState != ZombieStates::Patrolling || !path || path->waypoints.empty() || !nav) return;
  if (nav->hasPath()) {
    nav->setIsStopped(false);
    turnOrWalk();
  }
  if (stillWalking()) return;
  if (_mgr->_globalDelayTimer < PatrolDelay && !resetPath) {
    _mgr->_globalDelayTimer += engine::Time::deltaTime();
    return;
  }
  // Content may shrink the list under a running patrol: wrap instead of reading past it.
  if (nextWaypoint < 0 || nextWaypoint >= static_cast<int>(path->waypoints.size())) nextWaypoint = 0;
  currentWaypoint = nextWaypoint;
  // An empty slot sets no destination, yet the index still moves on, so the slot is passed over.
  if (engine::Transform* point = path->waypoints[static_cast<size_t>(nextWaypoint)].get()) {
    nav->setIsStopped(false);
    nav->setDestination(point->position());
  }
  resetPath = false;
  // Three waypoints are visited as 0, 1, 2, 0.
  nextWaypoint = nextWaypoint + 1 < static_cast<int>(path->waypoints.size()) ? nextWaypoint + 1 : 0;
}

}  // namespace Rotwalk
