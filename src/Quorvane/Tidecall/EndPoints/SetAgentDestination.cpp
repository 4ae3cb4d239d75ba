/*
 * Sends an enemy to a destination that a complete navigation path reaches. While others remain, a
 * failed candidate is erased from the list shared by its template, so later enemies skip it.
 */
#include "Quorvane/Tidecall/EndPoints/SetAgentDestination.h"

#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationModule.h"

namespace Quorvane::Tidecall::EndPoints {

void SetAgentDestination::awake() { agent.reset(getComponent<engine::NavMeshAgent>()); }

void SetAgentDestination::CalculateValidPath(std::shared_ptr<PointList> endPoints, int presetIndex) {
  // Only the first call's list is kept; later calls reuse it and ignore their argument.
  if (!endPointsCopied) {
    localEndPoints = std::move(endPoints);
    endPointsCopied = true;
  }
  // Without a list or an agent the enemy stays where it is and is not destroyed.
  if (!localEndPoints || !agent) return;
  PointList& points = *localEndPoints;
  for (;;) {
    const int count = static_cast<int>(points.size());
    if (count == 0) break;
    // Erasures can leave a group's preset stale: preset 2 in a list cut from 3 entries to 2 is out
    // of range and becomes a random pick.
    if (presetIndex < 0 || presetIndex >= count) presetIndex = engine::Random::range(0, count);
    engine::Transform* target = points[static_cast<size_t>(presetIndex)].get();
    const bool reachable =
        target && engine::Navigation::calculatePath(transform()->position(), target->position()).status ==
                      engine::NavPathStatus::Complete;
    if (reachable) {
      const engine::Vec3 p = target->position();
      if (glm::length(engine::Vec2(p.x, p.z)) > 1e-4f) transform()->setRotation(engine::math::lookRotation(p));
      agent->setDestination(p);
      return;
    }
    if (count < 2) break;
    points.erase(points.begin() + presetIndex);
    // Makes the next pass draw at random from what is left.
    presetIndex = -1;
  }
  engine::destroy(gameObject());
}

}  // namespace Quorvane::Tidecall::EndPoints

GF_REGISTER_COMPONENT(Quorvane::Tidecall::EndPoints::SetAgentDestination, "Quorvane.Tidecall.EndPoints.SetAgentDestination");
