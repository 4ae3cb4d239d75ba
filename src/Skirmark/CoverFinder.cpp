/*
 * Finds a hiding place by sampling: findCover lays points around the soldier, moves them onto the
 * navmesh through onNavMesh, drops those the threat can see and keeps the cheapest of the rest.
 * Nothing is stored between calls. Without a navmesh the points pass through unchanged and only
 * the sight test filters them.
 */
#include "Skirmark/CoverFinder.h"

#include <glm/gtx/norm.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/Physics.h"

namespace Skirmark {

std::optional<engine::Vec3> onNavMesh(const engine::Vec3& point, float maxDistance) {
  auto* nav = engine::Engine::current().findModule<engine::NavigationModule>();
  if (!nav || !nav->mesh()) return point;
  if (auto hit = nav->samplePosition(point, maxDistance)) return hit->position;
  return std::nullopt;
}

std::optional<engine::Vec3> findCover(const CoverQuery& q) {
  const engine::Vec3 away = engine::math::safeNormalize(engine::math::projectOnPlane(q.from - q.threat, engine::math::kUp));
  const float threatDist = glm::length(q.threat - q.from);
  std::optional<engine::Vec3> best;
  float bestScore = 1e30f;
  const int samples = q.samples < 1 ? 1 : q.samples;
  for (int i = 0; i < samples; ++i) {
    // Three rings, starting from the side away from the threat.
    const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(samples);
    // With radius 10 the first three samples lie 10, 6.7 and 3.3 metres out, then the pattern
    // repeats.
    const float r = static_cast<float>(3 - i % 3) / 3.0f * q.radius;
    const engine::Vec3 dir = engine::math::angleAxis(angle, engine::math::kUp) * (glm::length2(away) > 0 ? away : engine::math::kForward);
    auto spot = onNavMesh(q.from + dir * r);
    if (!spot) continue;
    const engine::Vec3 eye = *spot + engine::Vec3(0.0f, q.crouchEye, 0.0f);
    engine::RaycastHit hit;
    // No hit means the threat sees the crouched soldier, so the spot is no cover.
    if (!engine::Physics::linecast(eye, q.threat, hit, q.blockMask, false)) continue;
    if (hit.distance > q.maxBlockerDistance) continue;
    // Near spots first; spots that close in on the threat cost more.
    const float closer = std::max(0.0f, threatDist - glm::length(q.threat - *spot));
    // A spot 6 m away that closes in by 2 m costs 10 and loses to one 9 m away that does not.
    const float score = glm::length(*spot - q.from) + 2.0f * closer;
    if (score < bestScore) {
      bestScore = score;
      best = spot;
    }
  }
  return best;
}

}  // namespace Skirmark
