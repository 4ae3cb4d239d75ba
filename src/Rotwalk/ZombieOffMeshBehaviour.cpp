/*
 * Carries a zombie across an off-mesh link by writing its position every frame. TraverseOffmesh
 * records both ends, lets identifyLink choose the animator bool with its curve and duration, then
 * moves along the straight line plus the curve's height. finish completes the link and lowers the
 * bool, so currentAnimatorBool has to stay the same during a crossing.
 */
#include "Rotwalk/ZombieOffMeshBehaviour.h"

#include <algorithm>

#include "Rotwalk/OffMeshLinkIdentifier.h"
#include "platform/core/Clock.h"
#include "platform/nav/OffMeshLink.h"

namespace Rotwalk {

using engine::Vec3;

void ZombieOffMeshBehaviour::identifyLink() {
  engine::OffMeshLink* link = linkData.offMeshLink.get();
  if (!link) return;
  engine::Transform* start = link->startTransform.get();
  engine::Transform* end = link->endTransform.get();
  const OffMeshLinkIdentifier* id = link->getComponent<OffMeshLinkIdentifier>();
  if (start && end && id) {
    const Vec3 at = _nav->transform()->position();
    const float dStart = glm::length(start->position() - at);
    const float dEnd = glm::length(end->position() - at);
    // The nearer end names the animation: 0.5 from the start and 4 from the end picks
    // startBoolName. A tie keeps the previous bool.
    if (dStart < dEnd) currentAnimatorBool = id->startBoolName;
    else if (dEnd < dStart) currentAnimatorBool = id->endBoolName;
  }
  for (const OffmeshLinksAreas& area : OffMeshAreas) {
    // The first matching area wins; without a match the current curve and duration stay in use.
    if (area.AnimatorBool != currentAnimatorBool) continue;
    currentOffmeshCurve = area.offmeshCurve;
    currentTransitDuration = area.TransitDuration;
    break;
  }
}

void ZombieOffMeshBehaviour::finish() {
  if (engine::NavMeshAgent* nav = _nav.get()) nav->completeOffMeshLink();
  hasTraversed = false;
  if (engine::Animator* anim = _anim.get()) anim->setBool(currentAnimatorBool, false);
  isTraversing = false;
}

engine::Routine ZombieOffMeshBehaviour::TraverseOffmesh() {
  if (!_nav) co_await engine::nextFrame();
  engine::NavMeshAgent* nav = _nav.get();
  if (!nav) co_return;
  isTraversing = true;
  linkData = nav->currentOffMeshLinkData();
  startPos = nav->transform()->position();
  endPos = linkData.endPos + engine::math::kUp * nav->baseOffset;
  hasTraversed = true;
  identifyLink();
  if (engine::Animator* anim = _anim.get()) anim->setBool(currentAnimatorBool, true);
  // A zero or negative duration from content would never advance: cross in one step instead.
  const float duration = std::max(currentTransitDuration, 0.01f);
  float time = 0.0f;
  for (;;) {
    if (time > duration) {
      finish();
      co_return;
    }
    engine::NavMeshAgent* moving = _nav.get();
    // Time stands still while the agent reference is empty, so the crossing waits at its present
    // progress.
    if (!moving) {
      co_await engine::nextFrame();
      continue;
    }
    const float p = time / duration;
    const Vec3 at = startPos + (endPos - startPos) * std::clamp(p, 0.0f, 1.0f);
    moving->transform()->setPosition(at + Vec3(0.0f, currentOffmeshCurve.Evaluate(p), 0.0f));
    time += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
}

}  // namespace Rotwalk
