/*
 * Moves a zombie toward its current target and decides which candidate may replace that target.
 * CanChaseThisTarget weighs a candidate by tag and priority; acceptance stores the target and its
 * tag and sets the Chasing state, and Chase steers toward the stored target tick by tick. Reaching
 * a target tagged "Destination" is handed to the manager's OnDestinationReached. Food is also
 * recorded in the eating behaviour, which has to be left when another target wins. Initialize must
 * come first, since the manager pointer is used unchecked.
 */
#include "Rotwalk/ZombieChaseTargetBehaviour.h"

#include "Rotwalk/RotwalkZombieFood.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieLayers.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/physics/SphereCollider.h"

namespace Rotwalk {

namespace {
constexpr float kRunBlendRate = 5.0f;
constexpr float kMarkerReach = 0.5f;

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
  const engine::Vec3 d = nav->destination() - target->position();
  // The squared distance is compared, so 1e-10 means 0.00001 units: a target standing still does
  // not cause a new path request on each tick.
  if (glm::dot(d, d) >= 1e-10f) nav->setDestination(target->position());
  // Heading for the last-position marker gives up any food source still held.
  if (lastPlayerPosition && target == lastPlayerPosition->transform() && _mgr->eatingBehaviour.currentFoodSource)
    _mgr->eatingBehaviour.ExitEatBehaviour();
  // Tested before the agent is released below, so arriving does not set it moving again.
  if (arrivedAtMarker(*nav, *target)) {
    _mgr->OnDestinationReached();
    return;
  }
  nav->setIsStopped(false);
  nav->speed = _mgr->zombieSpeed;
  engine::Animator* anim = _anim.get();
  // The agent already has its speed here; a turn in progress or a link crossing only holds back a
  // new turn and the walk blend.
  if ((anim && anim->getBool("ZombieIsTurning")) || _mgr->offmeshBehaviour.isTraversing) return;
  const ZombieLocomotionBehaviour& loco = _mgr->Locomotion;
  engine::Transform* self = _mgr->transform();
  const float angle = ZombieMath::GetAngle(self->forward(), nav->desiredVelocity(), self->up());
  // With a threshold of 60, an angle of -75 sets ZombieTurn to -1 and 75 sets it to 1, while
  // exactly 60 keeps walking.
  if ((angle < -loco.ChaseAngleThreshold || angle > loco.ChaseAngleThreshold) && loco.useTurnOnSpot) {
    if (anim) anim->setInt("ZombieTurn", angle < 0.0f ? -1 : 1);
    return;
  }
  // This flag gates only the animation blend, not the movement.
  if (!hitZombie) return;
  ZombieMath::blendWalk(_mgr->Locomotion, anim, chaseAnimation, kRunBlendRate);
}

bool ZombieChaseTargetBehaviour::arrivedAtMarker(const engine::NavMeshAgent& nav, const engine::Transform& target) {
  // A marker's trigger can be too small to touch from where the agent stops (a spent noise
  // shrinks to a point): standing on it counts as arriving, or the zombie would wait for ever.
  if (!target.gameObject()->compareTag("Destination") || nav.pathPending()) return false;
  const engine::Vec3 d = target.position() - nav.transform()->position();
  // Height is ignored, so a marker above or below the agent still counts. With a stopping distance
  // of 1, arrival holds up to 1.5 units away.
  return glm::length(engine::Vec3(d.x, 0.0f, d.z)) <= nav.stoppingDistance + kMarkerReach;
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
