#include "Skirmark/BaseScript.h"

#include <glm/gtx/norm.hpp>
#include <string>

#include "Skirmark/CoverFinder.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"

namespace Skirmark {

namespace {
// A soldier that flips more often than this in one frame is stuck between two rules.
constexpr int kMaxSwitchesPerFrame = 3;
constexpr float kArriveDistance = 0.8f;
}  // namespace

const char* stateName(SoldierState s) {
  switch (s) {
    case SoldierState::Idle: return "Idle";
    case SoldierState::Advance: return "Advance";
    case SoldierState::Engage: return "Engage";
    case SoldierState::SeekCover: return "SeekCover";
    case SoldierState::InCover: return "InCover";
    case SoldierState::Dodge: return "Dodge";
    case SoldierState::Stagger: return "Stagger";
    case SoldierState::Dead: return "Dead";
    case SoldierState::Count: break;
  }
  return "?";
}

void BaseScript::enterState(SoldierState state) {
  switch (state) {
    case SoldierState::Idle: enterIdle(); break;
    case SoldierState::Advance: enterAdvance(); break;
    case SoldierState::Engage: enterEngage(); break;
    case SoldierState::SeekCover: enterSeekCover(); break;
    case SoldierState::InCover: enterInCover(); break;
    case SoldierState::Dodge: enterDodge(); break;
    case SoldierState::Stagger: enterStagger(); break;
    case SoldierState::Dead: enterDead(); break;
    case SoldierState::Count: break;
  }
}

void BaseScript::tickState(SoldierState state, float dt) {
  switch (state) {
    case SoldierState::Idle: tickIdle(dt); break;
    case SoldierState::Advance: tickAdvance(dt); break;
    case SoldierState::Engage: tickEngage(dt); break;
    case SoldierState::SeekCover: tickSeekCover(dt); break;
    case SoldierState::InCover: tickInCover(dt); break;
    case SoldierState::Dodge: tickDodge(dt); break;
    case SoldierState::Stagger: tickStagger(dt); break;
    case SoldierState::Dead: tickDead(dt); break;
    case SoldierState::Count: break;
  }
}

void BaseScript::reflect(engine::TypeBuilder<BaseScript>& t) {
  t.field("shouldFireFromCover", &BaseScript::shouldFireFromCover)
      .field("walkSpeed", &BaseScript::walkSpeed)
      .range(0, 50)
      .field("runSpeed", &BaseScript::runSpeed)
      .range(0, 50)
      .field("engageRange", &BaseScript::engageRange)
      .field("preferredRange", &BaseScript::preferredRange)
      .field("approachAngle", &BaseScript::approachAngle)
      .field("coverSearchRadius", &BaseScript::coverSearchRadius)
      .field("coverSamples", &BaseScript::coverSamples)
      .field("minTimeInCover", &BaseScript::minTimeInCover)
      .field("maxTimeInCover", &BaseScript::maxTimeInCover)
      .field("coverOdds", &BaseScript::coverOdds)
      .field("coverCooldown", &BaseScript::coverCooldown)
      .field("dodgeOdds", &BaseScript::dodgeOdds)
      .field("dodgeDistance", &BaseScript::dodgeDistance)
      .field("dodgeCooldown", &BaseScript::dodgeCooldown)
      .field("staggerDuration", &BaseScript::staggerDuration)
      .field("crouchDrop", &BaseScript::crouchDrop)
      .field("lostSightTime", &BaseScript::lostSightTime)
      .field("turnSpeed", &BaseScript::turnSpeed)
      .field("holdPosition", &BaseScript::holdPosition)
      .field("logStateChanges", &BaseScript::logStateChanges)
      .field("agent", &BaseScript::agent)
      .field("targetScript", &BaseScript::targetScript)
      .field("gunScript", &BaseScript::gunScript)
      .message("CheckToSeeIfWeShouldDodge", &BaseScript::CheckToSeeIfWeShouldDodge)
      .message("StaggerAgent", &BaseScript::StaggerAgent)
      .message("KillAi", &BaseScript::KillAi);
}

void BaseScript::awake() {
  if (!agent) agent = getComponent<engine::NavMeshAgent>();
  if (!targetScript) targetScript = getComponent<TargetScript>();
  if (!gunScript) gunScript = getComponentInChildren<GunScript>(true);
  health_ = getComponent<HealthScript>();
  hips_ = transform()->findDeep("mixamorig:Hips");
  if (hips_) hipsHeight_ = hips_->localPosition().y;
}

void BaseScript::start() {
  // Each soldier comes at its target from its own side, so a squad spreads out.
  if (approachAngle == 0.0f) approachAngle = engine::Random::range(-50.0f, 50.0f);
  enterState(state_);
}

void BaseScript::switchTo(SoldierState next, const char* reason) {
  if (next == state_ || state_ == SoldierState::Dead) return;
  const int64_t frame = engine::Time::frameCount();
  if (frame != frame_) {
    frame_ = frame;
    switchesThisFrame_ = 0;
  }
  if (++switchesThisFrame_ > kMaxSwitchesPerFrame && next != SoldierState::Dead) return;
  if (logStateChanges) {
    engine::Log::info(std::string("Soldier ") + gameObject()->name() + ": " + stateName(state_) + " -> " +
                      stateName(next) + " (" + reason + ")");
  }
  state_ = next;
  inState_ = 0.0f;
  ++switches_;
  enterState(next);
}

void BaseScript::update() {
  const float dt = engine::Time::deltaTime();
  inState_ += dt;
  sinceCover_ += dt;
  sinceDodge_ += dt;
  tickState(state_, dt);
}

// ---- operations the health component calls ------------------------------------------------

void BaseScript::CheckToSeeIfWeShouldDodge() {
  if (holdPosition || (state_ != SoldierState::Engage && state_ != SoldierState::Advance)) return;
  if (sinceDodge_ < dodgeCooldown || engine::Random::value() >= dodgeOdds) return;
  switchTo(SoldierState::Dodge, "dodging fire");
}

void BaseScript::StaggerAgent() {
  if (state_ == SoldierState::Dead || state_ == SoldierState::Stagger) return;
  switchTo(SoldierState::Stagger, "staggered");
}

void BaseScript::KillAi() { switchTo(SoldierState::Dead, "killed"); }

// ---- movement helpers ---------------------------------------------------------------------

bool BaseScript::moveTo(const engine::Vec3& point, float speed) {
  if (holdPosition || !agent || !agent->isActiveAndEnabled()) return false;
  auto spot = onNavMesh(point, 3.0f);
  if (!spot) return false;
  agent->speed = speed;
  agent->setIsStopped(false);
  if (!agent->setDestination(*spot)) return false;
  goal_ = *spot;
  return true;
}

void BaseScript::stopMoving() {
  if (agent && agent->isActiveAndEnabled()) agent->setIsStopped(true);
}

bool BaseScript::arrived() const {
  if (!agent || !agent->isActiveAndEnabled()) return true;
  const engine::Vec3 d = engine::math::projectOnPlane(goal_ - transform()->position(), engine::math::kUp);
  return glm::length(d) < kArriveDistance || (!agent->pathPending() && agent->remainingDistance() < kArriveDistance);
}

void BaseScript::faceTarget(float dt) {
  if (!targetScript) return;
  const engine::Vec3 to =
      engine::math::projectOnPlane(targetScript->lastKnownPosition() - transform()->position(), engine::math::kUp);
  if (glm::length2(to) < 1e-4f) return;
  transform()->setRotation(
      engine::math::rotateTowards(transform()->rotation(), engine::math::lookRotation(to), turnSpeed * dt));
}

void BaseScript::setCrouched(bool crouched) {
  if (!hips_) return;
  engine::Vec3 p = hips_->localPosition();
  p.y = crouched ? hipsHeight_ - crouchDrop : hipsHeight_;
  hips_->setLocalPosition(p);
}

float BaseScript::distanceToTarget() const {
  if (!targetScript) return 0.0f;
  return glm::length(targetScript->lastKnownPosition() - transform()->position());
}

engine::Vec3 BaseScript::advancePoint() const {
  const engine::Vec3 target = targetScript->lastKnownPosition();
  engine::Vec3 back = engine::math::projectOnPlane(transform()->position() - target, engine::math::kUp);
  back = engine::math::safeNormalize(back);
  if (glm::length2(back) < 0.5f) back = engine::math::kForward;
  const float range = std::min(preferredRange, std::max(distanceToTarget() - 4.0f, 3.0f));
  return target + (engine::math::angleAxis(approachAngle, engine::math::kUp) * back) * range;
}

// ---- states -------------------------------------------------------------------------------

void BaseScript::enterIdle() {
  stopMoving();
  if (gunScript) gunScript->hold();
}

void BaseScript::tickIdle(float) {
  // Both tests of the moving states, or a soldier aware of a target it has lost would bounce
  // between idle and advance every frame.
  if (!targetScript || !targetScript->aware() || !targetScript->target()) return;
  if (holdPosition || (targetScript->canSeeTarget() && distanceToTarget() <= engageRange))
    switchTo(SoldierState::Engage, "target spotted");
  else
    switchTo(SoldierState::Advance, "target known, out of sight");
}

void BaseScript::enterAdvance() {
  setCrouched(false);
  if (gunScript) gunScript->hold();
  repath_ = 0.0f;
}

void BaseScript::tickAdvance(float dt) {
  if (!targetScript || !targetScript->target()) return switchTo(SoldierState::Idle, "no target");
  if (targetScript->canSeeTarget() && distanceToTarget() <= engageRange)
    return switchTo(SoldierState::Engage, "target in sight and range");
  repath_ -= dt;
  if (repath_ <= 0.0f) {
    repath_ = 1.0f;
    if (!moveTo(advancePoint(), walkSpeed) && !moveTo(targetScript->lastKnownPosition(), walkSpeed))
      return switchTo(SoldierState::Engage, "no way forward");
  }
  // Fire on the move when the target shows itself at long range.
  if (targetScript->canSeeTarget() && gunScript) gunScript->fireAt(targetScript->aimPoint());
  else if (gunScript) gunScript->hold();
}

void BaseScript::enterEngage() {
  stopMoving();
  setCrouched(false);
  unseen_ = 0.0f;
  wasReloading_ = gunScript && gunScript->reloading();
}

void BaseScript::tickEngage(float dt) {
  if (!targetScript || !targetScript->target()) return switchTo(SoldierState::Idle, "no target");
  faceTarget(dt);
  const bool sees = targetScript->canSeeTarget();
  if (gunScript) {
    if (sees && targetScript->aware()) gunScript->fireAt(targetScript->aimPoint());
    else gunScript->hold();
  }
  unseen_ = sees ? 0.0f : unseen_ + dt;
  if (holdPosition) return;
  if (unseen_ > lostSightTime) return switchTo(SoldierState::Advance, "lost sight of target");
  if (distanceToTarget() > engageRange * 1.2f) return switchTo(SoldierState::Advance, "target out of range");
  if (sinceCover_ >= coverCooldown && !shouldFireFromCover) return switchTo(SoldierState::SeekCover, "shields broken");
  const bool reloading = gunScript && gunScript->reloading();
  if (reloading && !wasReloading_ && sinceCover_ >= coverCooldown && engine::Random::value() < coverOdds) {
    wasReloading_ = true;
    return switchTo(SoldierState::SeekCover, "reloading");
  }
  wasReloading_ = reloading;
}

void BaseScript::enterSeekCover() {
  if (gunScript) gunScript->hold();
  CoverQuery q;
  q.from = transform()->position();
  q.threat = targetScript ? targetScript->aimPoint() : q.from;
  q.radius = coverSearchRadius;
  q.samples = coverSamples;
  if (targetScript) q.blockMask = targetScript->sightBlockMask;
  auto spot = findCover(q);
  // The switch back happens in the tick: a switch inside an enter would skip this state's
  // bookkeeping.
  if (!spot || !moveTo(*spot, runSpeed)) inState_ = 1e6f;
}

void BaseScript::tickSeekCover(float) {
  if (inState_ >= 1e5f) {
    sinceCover_ = 0.0f;
    return switchTo(SoldierState::Engage, "no cover nearby");
  }
  if (arrived()) return switchTo(SoldierState::InCover, "reached cover");
  if (inState_ > 6.0f) {
    sinceCover_ = 0.0f;
    return switchTo(SoldierState::Engage, "cover out of reach");
  }
}

void BaseScript::enterInCover() {
  stopMoving();
  setCrouched(true);
  if (gunScript) {
    gunScript->hold();
    gunScript->Reload();
  }
}

void BaseScript::tickInCover(float) {
  const bool rested = inState_ >= minTimeInCover && (shouldFireFromCover || inState_ >= maxTimeInCover);
  const bool pressed = distanceToTarget() < 4.0f;
  if (!rested && !pressed) return;
  sinceCover_ = 0.0f;
  shouldFireFromCover = true;
  setCrouched(false);
  switchTo(SoldierState::Engage, pressed ? "target too close" : "leaving cover to fire");
}

void BaseScript::enterDodge() {
  sinceDodge_ = 0.0f;
  if (gunScript) gunScript->hold();
  engine::Vec3 side = transform()->right();
  if (engine::Random::value() < 0.5f) side = -side;
  if (!moveTo(transform()->position() + side * dodgeDistance, runSpeed)) inState_ = 1e6f;
}

void BaseScript::tickDodge(float) {
  if (inState_ > 0.9f || arrived()) switchTo(SoldierState::Engage, "dodge done");
}

void BaseScript::enterStagger() {
  stopMoving();
  if (gunScript) gunScript->hold();
}

void BaseScript::tickStagger(float) {
  if (inState_ >= staggerDuration) switchTo(SoldierState::Engage, "recovered");
}

void BaseScript::enterDead() {
  if (gunScript) gunScript->hold();
  if (agent) agent->setEnabled(false);
  if (targetScript) targetScript->setEnabled(false);
}

void BaseScript::tickDead(float) {}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::BaseScript, "Skirmark.BaseScript");
