/*
 * Finds what a zombie can see and passes it on to its state manager. A search gathers colliders in
 * a sphere, drops those outside the view cone, then casts a ray: a clear line makes the target
 * visible and offers it to the chase behaviour, while a blocked one only leaves its position as
 * the last known. The methods reach the zombie through _stateManager, so it has to be set before a
 * search or the sensor can do anything.
 */
#include "Rotwalk/ZombieSightBehaviour.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieLayers.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace Rotwalk {

using engine::Vec3;

engine::GameObject* ZombieSightBehaviour::CreateSensorTrigger() {
  if (!_stateManager) return nullptr;
  engine::GameObject* sensor = engine::createObject("Sensor Trigger");
  // Kept inactive while it is set up, so the sphere first becomes active as a trigger with its
  // final radius.
  sensor->setActive(false);
  ZombieLayers::put(sensor, ZombieLayers::sensor());
  sensor->transform()->setParent(_stateManager->transform(), false);
  sensor->transform()->setLocalPositionAndRotation(Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  auto* sphere = sensor->addComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = Range;
  sensor->setActive(true);
  return sensor;
}

// The phase delays the first search by a share of the interval: 0.5 with 0.25 seconds waits 0.125,
// which lets zombies search at different moments.
engine::Routine ZombieSightBehaviour::SearchTargetsRoutine(float phase) {
  co_await engine::wait(phase * SearchIterationTime);
  for (;;) {
    SearchVisibleTarget();
    co_await engine::wait(SearchIterationTime);
  }
}

void ZombieSightBehaviour::SearchVisibleTarget() {
  // Cleared before the death check, so a dead zombie keeps no stale targets.
  visibleTargets.clear();
  if (!_stateManager || _stateManager->currentZombieState == ZombieStates::Die) return;
  engine::Transform* self = _stateManager->transform();
  const Vec3 from = self->position();
  for (engine::Collider* c : engine::Physics::overlapSphere(from, Range, targetMask)) {
    engine::Transform* t = c->gameObject()->transform();
    if (t->isChildOf(self)) continue;  // its own body and sensor
    const Vec3 dir = ZombieMath::directionTo(from, t->position());
    // Half the width lies on either side: 90 accepts angles below 45 degrees. With 0 even a target
    // dead ahead is skipped, since 0 >= 0.
    if (ZombieMath::unsignedAngle(dir, self->forward()) >= Angle / 2.0f) continue;
    const float distance = glm::length(t->position() - from);
    if (engine::Physics::raycast(from, dir, distance, obstacleMask, false)) {
      _stateManager->SetLastPlayerPositionVector(t);
      continue;
    }
    visibleTargets.emplace_back(t);
    _stateManager->chaseBehaviour.CanChaseThisTarget(t);
  }
}

int ZombieSightBehaviour::priorityOf(const std::string& tag) const {
  int priority = 0;
  for (const TargetsToDetect& entry : targetsToDetect)
    if (entry.targetTag == tag) priority = entry.targetDetectionPriority;
  return priority;
}

Vec3 ZombieSightBehaviour::DirFromAngle(float angle, bool isAngleGlobal) const {
  if (!_stateManager) return Vec3(0.0f);
  return ZombieMath::DirFromAngle(angle, isAngleGlobal, _stateManager->transform()->eulerAngles().y);
}

Vec3 ZombieSightBehaviour::RandomNavmeshPoint(const Vec3& fromPos, float randomRange, int) const {
  Vec3 offset{engine::Random::range(-1.0f, 1.0f), engine::Random::range(-1.0f, 1.0f),
              engine::Random::range(-1.0f, 1.0f)};
  // Corners of the random cube are pulled back onto the unit sphere, so the probe stays within
  // randomRange. Without a navmesh hit the raw probe is returned, which may lie off the mesh.
  if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
  const Vec3 probe = fromPos + offset * randomRange;
  const auto hit = engine::Navigation::samplePosition(probe, randomRange);
  return hit ? hit->position : probe;
}

}  // namespace Rotwalk
