#include "Rotwalk/ZombieChaseTargetBehaviour.h"

#include <cmath>

#include "Rotwalk/RotwalkZombieFood.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieLayers.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/core/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/SphereCollider.h"

namespace Rotwalk {

namespace {
constexpr float kRunBlendRate = 5.0f;
constexpr float kMarkerReach = 0.5f;
// Below this speed an agent that should be walking counts as standing.
constexpr float kStillSpeed = 0.15f;
// A chase toward a marker that stands this long has gone as far as it can: it has arrived.
constexpr float kStillBeforeArrived = 0.5f;
// A zombie held this long short of the player tries another side of it.
constexpr float kStillBeforeDetour = 1.0f;
constexpr float kDetourSeconds = 2.5f;
constexpr float kDetourRadius = 3.5f;
constexpr float kNavSnap = 2.0f;
constexpr float kRepathDistance = 0.1f;
// Food is eaten from beside it; a zombie that cannot get there for this long gives it up.
constexpr float kFoodReach = 1.2f;
constexpr float kFoodGiveUp = 3.0f;

float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  return glm::length(engine::Vec3(d.x, 0.0f, d.z));
}

engine::GameObject* makeLastPositionMarker() {
  engine::GameObject* marker = engine::createObject("Last Known Position");
  marker->setActive(false);
  marker->setTag("Destination");
  ZombieLayers::put(marker, ZombieLayers::destination());
  marker->addComponent<engine::SphereCollider>()->isTrigger = true;
  return marker;
}
}  // namespace

void ZombieChaseTargetBehaviour::Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav,
                                            engine::Animator* anim) {
  ZombieBehaviour::Initialize(mgr, nav, anim);
  lastPlayerPosition = makeLastPositionMarker();
}

void ZombieChaseTargetBehaviour::Chase() {
  engine::NavMeshAgent* nav = _nav.get();
  engine::Transform* target = targetPosition.get();
  const ZombieStates state = _mgr->currentZombieState;
  if (!nav || state == ZombieStates::Hit || state == ZombieStates::Attacking || !target) return;
  if (target != stillTarget_.get()) {
    stillTarget_ = target;
    stillFor_ = 0.0f;
    detourLeft_ = 0.0f;
    hasRequested_ = false;
  }
  trackStillness(*nav);
  if (!followDetour(*nav, *target)) {
    // Asked again only once the target has moved a little from where it was asked for: a
    // target off the mesh never matches the agent's snapped destination, and a path asked for
    // anew every tick is never found.
    const engine::Vec3 d = requested_ - target->position();
    if (!hasRequested_ || glm::dot(d, d) >= kRepathDistance * kRepathDistance) {
      nav->setDestination(target->position());
      requested_ = target->position();
      hasRequested_ = true;
    }
  }
  if (lastPlayerPosition && target == lastPlayerPosition->transform() && _mgr->eatingBehaviour.currentFoodSource)
    _mgr->eatingBehaviour.ExitEatBehaviour();
  if (arrivedAtMarker(*nav, *target)) {
    _mgr->OnDestinationReached();
    return;
  }
  if (target == _mgr->eatingBehaviour.currentFoodSource.get() && settleFood(*nav, *target)) return;
  nav->setIsStopped(false);
  nav->speed = _mgr->zombieSpeed;
  engine::Animator* anim = _anim.get();
  if ((anim && anim->getBool("ZombieIsTurning")) || _mgr->offmeshBehaviour.isTraversing) return;
  const ZombieLocomotionBehaviour& loco = _mgr->Locomotion;
  engine::Transform* self = _mgr->transform();
  const float angle = ZombieMath::GetAngle(self->forward(), nav->desiredVelocity(), self->up());
  if ((angle < -loco.ChaseAngleThreshold || angle > loco.ChaseAngleThreshold) && loco.useTurnOnSpot) {
    if (anim) anim->setInt("ZombieTurn", angle < 0.0f ? -1 : 1);
    return;
  }
  if (!hitZombie) return;
  ZombieMath::blendWalk(_mgr->Locomotion, anim, chaseAnimation, kRunBlendRate);
}

bool ZombieChaseTargetBehaviour::arrivedAtMarker(const engine::NavMeshAgent& nav, const engine::Transform& target) const {
  // A marker's trigger can be too small to touch from where the agent stops (a spent noise
  // shrinks to a point), and a marker may lie where the agent cannot stand: standing on it, or
  // standing still as near as the mesh allows, counts as arriving, or the zombie waits for ever.
  if (!target.gameObject()->compareTag("Destination") || nav.pathPending()) return false;
  return flatDistance(target.position(), nav.transform()->position()) <= nav.stoppingDistance + kMarkerReach ||
         stillFor_ >= kStillBeforeArrived;
}

void ZombieChaseTargetBehaviour::trackStillness(const engine::NavMeshAgent& nav) {
  const engine::Vec3 v = nav.velocity();
  // Turning on the spot counts: a zombie can turn to and fro for ever where its path bends back.
  const bool busy = _mgr->offmeshBehaviour.isTraversing;
  if (!busy && glm::length(engine::Vec3(v.x, 0.0f, v.z)) < kStillSpeed) stillFor_ += engine::Time::fixedDeltaTime();
  else stillFor_ = 0.0f;
}

bool ZombieChaseTargetBehaviour::followDetour(engine::NavMeshAgent& nav, const engine::Transform& target) {
  const engine::Vec3 self = nav.transform()->position();
  if (detourLeft_ > 0.0f) {
    detourLeft_ -= engine::Time::fixedDeltaTime();
    if (detourLeft_ > 0.0f && flatDistance(detourPoint_, self) > nav.stoppingDistance + kMarkerReach) return true;
    detourLeft_ = 0.0f;
    stillFor_ = 0.0f;
    hasRequested_ = false;
    return false;
  }
  if (stillFor_ < kStillBeforeDetour || target.gameObject()->compareTag("Destination")) return false;
  // Held up short of the player (a corner, a crowd, a container between them, however near):
  // come round another side of it. A zombie that could bite would be attacking, not chasing.
  const float a = engine::Random::range(0.0f, 6.2831853f);
  const engine::Vec3 probe = target.position() + engine::Vec3(std::sin(a), 0.0f, std::cos(a)) * kDetourRadius;
  const auto hit = engine::Navigation::samplePosition(probe, kNavSnap);
  if (!hit) return false;
  detourPoint_ = hit->position;
  detourLeft_ = kDetourSeconds;
  stillFor_ = 0.0f;
  nav.setDestination(detourPoint_);
  return true;
}

bool ZombieChaseTargetBehaviour::settleFood(const engine::NavMeshAgent& nav, const engine::Transform& food) {
  // The food's trigger may never touch a zombie that stops beside it: beside it is close enough.
  if (flatDistance(food.position(), nav.transform()->position()) <= nav.stoppingDistance + kFoodReach) {
    _mgr->currentZombieState = ZombieStates::Eating;
    return true;
  }
  if (stillFor_ < kFoodGiveUp) return false;
  // Food it cannot reach is given up, for another zombie or for later.
  _mgr->eatingBehaviour.ExitEatBehaviour();
  return true;
}

bool ZombieChaseTargetBehaviour::foodIsWanted(engine::Transform* t) const {
  const RotwalkZombieFood* food = t->gameObject()->getComponent<RotwalkZombieFood>();
  const ZombieEatingBehaviour& eating = _mgr->eatingBehaviour;
  // Once currentHunger equals Hunger, food is refused even when it is available.
  return food && food->_availability == FoodAvailability::Available && eating.currentHunger < eating.Hunger;
}

void ZombieChaseTargetBehaviour::CanChaseThisTarget(engine::Transform* t) {
  if (!t) return;
  const std::string& tag = t->gameObject()->tag();
  // Targets are told apart by tag alone, so a second object with the same tag does not replace the
  // one being chased.
  if (tag == currentChasingTargetTag) return;
  const bool isFood = tag == _mgr->eatingBehaviour.FoodTag;
  if (currentChasingTargetTag.empty()) {
    if (!isFood) acceptGeneric(t);
    else if (foodIsWanted(t)) acceptFood(t);
    return;
  }
  const ZombieSightBehaviour& sight = _mgr->sightBehaviour;
  // Only a strictly higher current priority holds: 3 against 2 keeps the target, 2 against 2
  // switches to the new one.
  if (sight.priorityOf(currentChasingTargetTag) > sight.priorityOf(tag)) {
    engine::Log::info("Can't chase : " + tag + " because of low priority then : " + currentChasingTargetTag);
    return;
  }
  if (!isFood) {
    acceptGeneric(t);
  } else if (!foodIsWanted(t)) {
    engine::Log::info("Food is Un Available");
  } else {
    acceptFood(t);
  }
}

// Marks the food as taken on acceptance, not on arrival, so foodIsWanted turns other zombies away
// while this one is still walking to it.
void ZombieChaseTargetBehaviour::acceptFood(engine::Transform* t) {
  engine::Log::info("Started chasing FOOD");
  targetPosition = t;
  _mgr->currentZombieState = ZombieStates::Chasing;
  currentChasingTargetTag = t->gameObject()->tag();
  _mgr->eatingBehaviour.currentFoodSource = t;
  // A food object without its component is refused by foodIsWanted, so this one has it.
  t->gameObject()->getComponent<RotwalkZombieFood>()->_availability = FoodAvailability::UnAvailable;
}

void ZombieChaseTargetBehaviour::acceptGeneric(engine::Transform* t) {
  const int foodLayer = ZombieLayers::food();
  // Refuses an object that lies on the food layer without carrying the food tag; a negative layer
  // index skips the test.
  if (foodLayer >= 0 && t->gameObject()->layer() == foodLayer) return;
  targetPosition = t;
  _mgr->currentZombieState = ZombieStates::Chasing;
  currentChasingTargetTag = t->gameObject()->tag();
  if (_mgr->eatingBehaviour.isEating) _mgr->eatingBehaviour.ExitEatBehaviour();
}

}  // namespace Rotwalk
