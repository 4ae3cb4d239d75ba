/*
 * Drives one soldier as a state machine: update() advances the timers and runs the current state's
 * tick, and the ticks change state through switchTo(), which runs the next state's enter. Idle,
 * patrol, investigate and search share huntRules(), which leads from a sensed contact or a known
 * target into the fighting states. Those move between advancing, engaging and cover according to
 * sight, range, shields, health and reloads. Movement goes through walkTo(), which records the
 * goal that arrived() later tests. The timer inState_ doubles as a signal: an enter that cannot do
 * its work sets it to a huge value, and the tick then leaves the state.
 */
#include "Skirmark/BaseScript.h"

#include <glm/gtx/norm.hpp>
#include <string>

#include "Skirmark/CoverFinder.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/SoldierSenses.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"

namespace Skirmark {

namespace {
// A soldier that flips more often than this in one frame is stuck between two rules.
constexpr int kMaxSwitchesPerFrame = 3;
// Distance from the goal at which a walk counts as finished; without some slack a soldier could
// hover round a point it never hits exactly.
constexpr float kArriveDistance = 0.8f;
}  // namespace

// Names for the switch log. The switch has no default, so a compiler can warn when a new state is
// added without a name; the same holds for enterState and tickState.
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
    case SoldierState::Patrol: return "Patrol";
    case SoldierState::Investigate: return "Investigate";
    case SoldierState::Search: return "Search";
    case SoldierState::Retreat: return "Retreat";
    case SoldierState::Count: break;
  }
  return "?";
}

// Matches the exact lower-case names. An empty result lets awake() report the name and leave role_
// at its initial rifleman.
std::optional<SoldierRole> roleNamed(const std::string& name) {
  if (name == "rifleman") return SoldierRole::Rifleman;
  if (name == "gunner") return SoldierRole::Gunner;
  if (name == "scout") return SoldierRole::Scout;
  if (name == "heavy") return SoldierRole::Heavy;
  return std::nullopt;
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
    case SoldierState::Patrol: enterPatrol(); break;
    case SoldierState::Investigate: enterInvestigate(); break;
    case SoldierState::Search: enterSearch(); break;
    case SoldierState::Retreat: enterRetreat(); break;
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
    case SoldierState::Patrol: tickPatrol(dt); break;
    case SoldierState::Investigate: tickInvestigate(dt); break;
    case SoldierState::Search: tickSearch(dt); break;
    case SoldierState::Retreat: tickRetreat(dt); break;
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
      .field("beat", &BaseScript::beat)
      .field("role", &BaseScript::role)
      .field("retreatHealth", &BaseScript::retreatHealth)
      .field("sweepTime", &BaseScript::sweepTime)
      .field("patrolRadius", &BaseScript::patrolRadius)
      .field("searchTime", &BaseScript::searchTime)
      .field("searchRadius", &BaseScript::searchRadius)
      .field("agent", &BaseScript::agent)
      .field("targetScript", &BaseScript::targetScript)
      .field("gunScript", &BaseScript::gunScript)
      .message("CheckToSeeIfWeShouldDodge", &BaseScript::CheckToSeeIfWeShouldDodge)
      .message("StaggerAgent", &BaseScript::StaggerAgent)
      .message("KillAi", &BaseScript::KillAi);
}

void BaseScript::awake() {
  // References that are already set are kept; the lookups only fill the gaps. Gun, health and
  // senses may still be missing afterwards, which is why the states test them before use.
  if (!agent) agent = getComponent<engine::NavMeshAgent>();
  if (!targetScript) targetScript = getComponent<TargetScript>();
  if (!gunScript) gunScript = getComponentInChildren<GunScript>(true);
  health_ = getComponent<HealthScript>();
  senses_ = getComponent<SoldierSenses>();
  if (auto named = roleNamed(role)) role_ = *named;
  else engine::Log::error("Soldier " + gameObject()->name() + ": unknown role \"" + role + "\", fighting as a rifleman");
  hips_ = transform()->findDeep("mixamorig:Hips");
  // The standing height is the base from which setCrouched() works, so it has to be read before
  // the first crouch.
  if (hips_) hipsHeight_ = hips_->localPosition().y;
}

void BaseScript::start() {
  // Each soldier comes at its target from its own side, so a squad spreads out; scouts swing
  // wide round the flanks.
  if (approachAngle == 0.0f) {
    // An angle of exactly 0 means none was chosen, so a value set beforehand survives. Scouts get
    // 60 to 85 degrees on a random side, the other roles anything from -50 to 50.
    approachAngle = role_ == SoldierRole::Scout ? engine::Random::range(60.0f, 85.0f) : engine::Random::range(-50.0f, 50.0f);
    if (role_ == SoldierRole::Scout && engine::Random::value() < 0.5f) approachAngle = -approachAngle;
  }
  post_ = transform()->position();
  beatAxis_ = transform()->right();
  // Taken once as the full amount that healthShare() divides by; health changes later do not move
  // it.
  fullHealth_ = health_ ? health_->health : 0.0f;
  // Enemy soldiers were sent in after the player: they know roughly where it came in.
  if (!(health_ && health_->FriendlyTeam)) {
    if (engine::GameObject* player = engine::findWithTag("Player")) {
      wayIn_ = player->transform()->position();
      hasWayIn_ = true;
    }
  }
  // Called directly because switchTo() ignores a switch to the state already held, and the first
  // state would never get its enter.
  enterState(state_);
}

// The one way from state to state once the soldier has started. Dead is final: no switch leads out
// of it. The counter restarts with a new frame, and from the fourth attempt in the same frame a
// switch is refused unless it leads to Dead, so a soldier caught between two rules cannot loop,
// yet can still be killed. A refused caller simply stays in its state and may try again next
// frame.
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
  // State and timer are set before the enter runs, because an enter may overwrite inState_ to
  // signal its tick. Resetting the timer afterwards would wipe that signal out.
  state_ = next;
  inState_ = 0.0f;
  ++switches_;
  enterState(next);
}

void BaseScript::update() {
  const float dt = engine::Time::deltaTime();
  // The timers advance before the tick, so a state's first tick already sees one frame of time.
  // The two cooldown timers start at 1e9, which leaves the first dodge and the first run for cover
  // free of any wait.
  inState_ += dt;
  alive_ += dt;
  sinceCover_ += dt;
  sinceDodge_ += dt;
  tickState(state_, dt);
}

// ---- operations the health component calls ------------------------------------------------

void BaseScript::CheckToSeeIfWeShouldDodge() {
  // Only a soldier fighting or advancing can dodge; one in cover, staggered or bound to its post
  // ignores the call. The random draw comes after the cooldown test, so calls during the cooldown
  // cost nothing and the odds apply to each call after it.
  if (holdPosition || (state_ != SoldierState::Engage && state_ != SoldierState::Advance)) return;
  if (sinceDodge_ < dodgeCooldown || engine::Random::value() >= dodgeOdds) return;
  switchTo(SoldierState::Dodge, "dodging fire");
}

void BaseScript::StaggerAgent() {
  // A soldier already staggering is left alone, so a stream of hits cannot keep restarting the
  // pause.
  if (state_ == SoldierState::Dead || state_ == SoldierState::Stagger) return;
  switchTo(SoldierState::Stagger, "staggered");
}

void BaseScript::KillAi() { switchTo(SoldierState::Dead, "killed"); }

// ---- movement helpers ---------------------------------------------------------------------

bool BaseScript::moveTo(const engine::Vec3& point, float speed) { return !holdPosition && walkTo(point, speed); }

// Snaps the point to the navmesh before setting off. False means no new walk began, and callers
// use that to try another point or give the state up. goal_ changes only on success and holds the
// snapped spot, so arrived() measures against a place on the mesh and not the raw request.
bool BaseScript::walkTo(const engine::Vec3& point, float speed) {
  if (!agent || !agent->isActiveAndEnabled()) return false;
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
  // Without a working agent nothing will ever move, so the walk counts as over and the states
  // waiting for it can go on.
  if (!agent || !agent->isActiveAndEnabled()) return true;
  // Measured flat, so a goal on a slope or a step is not missed through height alone. The agent's
  // own remaining distance is a second test, used only once its path is no longer pending.
  const engine::Vec3 d = engine::math::projectOnPlane(goal_ - transform()->position(), engine::math::kUp);
  return glm::length(d) < kArriveDistance || (!agent->pathPending() && agent->remainingDistance() < kArriveDistance);
}

void BaseScript::faceTarget(float dt) {
  if (!targetScript) return;
  const engine::Vec3 to =
      engine::math::projectOnPlane(targetScript->lastKnownPosition() - transform()->position(), engine::math::kUp);
  // Standing on the target's spot gives no direction to look in, so the rotation is left as it is.
  if (glm::length2(to) < 1e-4f) return;
  transform()->setRotation(
      engine::math::rotateTowards(transform()->rotation(), engine::math::lookRotation(to), turnSpeed * dt));
}

void BaseScript::setCrouched(bool crouched) {
  crouched_ = crouched;
  // An animated rig keys the hips itself (its crouch clips); a still one drops them here.
  if (!hips_) return;
  engine::Vec3 p = hips_->localPosition();
  // Computed from the stored standing height and not from the current one, so crouching twice does
  // not sink the hips twice.
  p.y = crouched ? hipsHeight_ - crouchDrop : hipsHeight_;
  hips_->setLocalPosition(p);
}

float BaseScript::distanceToTarget() const {
  // Without a target script the distance reads 0, which passes for very close: tickInCover() then
  // takes the soldier as pressed and leaves cover at once.
  if (!targetScript) return 0.0f;
  return glm::length(targetScript->lastKnownPosition() - transform()->position());
}

// Picks a spot around the last known position, turned by approachAngle from the side the soldier
// is on now. Needs targetScript, which tickAdvance() checks first.
engine::Vec3 BaseScript::advancePoint() const {
  const engine::Vec3 target = targetScript->lastKnownPosition();
  engine::Vec3 back = engine::math::projectOnPlane(transform()->position() - target, engine::math::kUp);
  back = engine::math::safeNormalize(back);
  // A unit vector has squared length 1, so anything below 0.5 means the soldier stands on the
  // target and any fixed direction will do.
  if (glm::length2(back) < 0.5f) back = engine::math::kForward;
  // The radius shrinks with the distance, so repeated calls draw the soldier in: with a preferred
  // range of 14, a distance of 30 gives 14, 14 gives 10, 10 gives 6, and it never drops below 3.
  // Stopping at 14 would keep a soldier that sees nothing from getting near enough to give up and
  // search.
  const float range = std::min(preferredRange, std::max(distanceToTarget() - 4.0f, 3.0f));
  return target + (engine::math::angleAxis(approachAngle, engine::math::kUp) * back) * range;
}

// ---- states -------------------------------------------------------------------------------

void BaseScript::enterIdle() {
  stopMoving();
  if (gunScript) gunScript->hold();
}

void BaseScript::tickIdle(float dt) {
  if (huntRules()) return;
  if (holdPosition) {
    if (beat > 0.0f && !(senses_ && senses_->alert())) return walkTheBeat(dt);
    // A post that cannot move scans round for the enemy, faster once alert.
    const float yaw = senses_ && senses_->alert() ? turnSpeed * 0.25f : 20.0f;
    // Turns one way for 8 seconds and back for the next 8; at 20 degrees per second that sweeps
    // 160 degrees and returns. alive_ runs on through all states, so the sweep may start partway.
    transform()->rotate(engine::math::kUp, yaw * dt * (std::fmod(alive_, 16.0f) < 8.0f ? 1.0f : -1.0f));
    return;
  }
  switchTo(SoldierState::Patrol, "on patrol");
}

// The order sets the priorities: a known target beats everything, then a held post, then a sensed
// contact. True means the caller must stop its tick, since the state has probably changed under
// it.
bool BaseScript::huntRules() {
  if (targetScript && targetScript->aware() && targetScript->target()) {
    // Both tests of the moving states, or a soldier aware of a target it has lost would bounce
    // between idle and advance every frame.
    if (holdPosition || (targetScript->canSeeTarget() && distanceToTarget() <= engageRange))
      switchTo(SoldierState::Engage, "target spotted");
    else
      switchTo(SoldierState::Advance, "target known, out of sight");
    return true;
  }
  if (holdPosition) {
    // A post told to hold (a sniper target) stops looking into things and watches from there.
    if (state_ == SoldierState::Idle) return false;
    switchTo(SoldierState::Idle, "holding its post");
    return true;
  }
  if (!senses_ || !senses_->alert()) return false;
  const SoldierContact& c = senses_->contact();
  // Contacts are told apart by time, and one is followed only once. Without this a soldier back
  // from a fruitless search would run to the same old noise again.
  if (c.time <= followed_) return false;
  followed_ = c.time;
  const std::string why = std::string(senseName(c.sense)) + " the enemy";
  if (state_ == SoldierState::Investigate) {
    // Called directly because switchTo() ignores the state already held. inState_ runs on, so the
    // time limit still counts from the first contact. Returning false lets the caller go on to
    // test arrival against the new goal.
    enterInvestigate();  // a newer contact: head there instead
    return false;
  }
  switchTo(SoldierState::Investigate, why.c_str());
  return true;
}

void BaseScript::enterAdvance() {
  setCrouched(false);
  unseen_ = 0.0f;
  if (gunScript) gunScript->hold();
  repath_ = 0.0f;
}

void BaseScript::tickAdvance(float dt) {
  if (!targetScript || !targetScript->target()) return switchTo(SoldierState::Idle, "no target");
  unseen_ = targetScript->canSeeTarget() ? 0.0f : unseen_ + dt;
  const float toLastKnown = glm::length(engine::math::projectOnPlane(
      targetScript->lastKnownPosition() - transform()->position(), engine::math::kUp));
  // Gives up only when both hold: more than 4 seconds without sight, and close to where the enemy
  // was, which is 8.4 metres for a preferred range of 14. The target is forgotten first, or
  // huntRules() could send the searching soldier straight back to advancing.
  if (!holdPosition && unseen_ > 4.0f && toLastKnown < preferredRange * 0.6f) {
    targetScript->forget();
    return switchTo(SoldierState::Search, "lost the enemy at its last known position");
  }
  if (targetScript->canSeeTarget() && distanceToTarget() <= engageRange)
    return switchTo(SoldierState::Engage, "target in sight and range");
  repath_ -= dt;
  if (repath_ <= 0.0f) {
    // A new path once a second follows a moving target without planning on every frame. If the
    // angled spot cannot be walked to, the last known position itself is tried before the soldier
    // stops to fight.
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
  // A post fights from where its beat took it.
  if (holdPosition) post_ = transform()->position();
  setCrouched(false);
  unseen_ = 0.0f;
  // A reload already under way on entering does not count as a new one, so it cannot trigger the
  // run for cover in tickEngage().
  wasReloading_ = gunScript && gunScript->reloading();
}

void BaseScript::tickEngage(float dt) {
  if (!targetScript || !targetScript->target()) return switchTo(SoldierState::Idle, "no target");
  faceTarget(dt);
  const bool sees = targetScript->canSeeTarget();
  if (gunScript) {
    if (sees && targetScript->aware()) gunScript->fireAt(targetScript->aimPoint());
    // Gunners and heavies keep the spot where the enemy ducked under fire.
    else if (unseen_ < suppressTime()) gunScript->fireAt(targetScript->lastKnownPosition() + engine::Vec3(0.0f, 1.2f, 0.0f));
    else gunScript->hold();
  }
  // Updated after the choice to fire, so the first tick without sight still finds 0. A gunner then
  // goes on firing without a gap, while a rifleman's limit is 0, 0 < 0 fails, and it holds fire at
  // once.
  unseen_ = sees ? 0.0f : unseen_ + dt;
  // Happens once in a lifetime, because the flag is never cleared. With 100 health at the start
  // and a share of 0.3 it triggers below 30, and it comes before the rules for posts, range and
  // cover.
  if (!retreated_ && healthShare() < retreatHealth) {
    retreated_ = true;
    return switchTo(SoldierState::Retreat, "badly hurt");
  }
  if (holdPosition) {
    if (sinceCover_ >= coverCooldown && !shouldFireFromCover) return switchTo(SoldierState::SeekCover, "shields broken");
    return;
  }
  // Suppressing fire lengthens the wait: with lostSightTime at 1.5 a rifleman moves after 1.5
  // seconds, a gunner after 3 and a heavy after 5.
  if (unseen_ > lostSightTime + suppressTime()) return switchTo(SoldierState::Advance, "lost sight of target");
  // Wider than the range that starts a fight: with 30, fighting starts within 30 and ends beyond
  // 36, so a target near the limit does not make the soldier flip between advancing and engaging.
  if (distanceToTarget() > engageRange * 1.2f) return switchTo(SoldierState::Advance, "target out of range");
  if (sinceCover_ >= coverCooldown && !shouldFireFromCover) return switchTo(SoldierState::SeekCover, "shields broken");
  const bool reloading = gunScript && gunScript->reloading();
  // Only the tick in which a reload begins rolls the dice. Testing on every tick of the reload
  // would repeat the draw until it succeeded and make coverOdds meaningless.
  if (reloading && !wasReloading_ && sinceCover_ >= coverCooldown && engine::Random::value() < coverOdds) {
    wasReloading_ = true;
    return switchTo(SoldierState::SeekCover, "reloading");
  }
  wasReloading_ = reloading;
}

void BaseScript::enterSeekCover() {
  if (gunScript) gunScript->hold();
  // A post that cannot move ducks where it stands.
  if (holdPosition) {
    inState_ = -1e6f;
    return;
  }
  // The switch back happens in the tick: a switch inside an enter would skip this state's
  // bookkeeping.
  if (!goToCover(coverSearchRadius, runSpeed)) inState_ = 1e6f;
}

void BaseScript::tickSeekCover(float) {
  // The marks of 1e6 either way are tested against 1e5, far outside any real time in the state and
  // with room for the frame time added in between. They have to be read before arrived(), which
  // would otherwise judge a goal left from an earlier walk.
  if (inState_ < -1e5f) return switchTo(SoldierState::InCover, "ducking at its post");
  if (inState_ >= 1e5f) {
    sinceCover_ = 0.0f;
    return switchTo(SoldierState::Engage, "no cover nearby");
  }
  if (arrived()) return switchTo(SoldierState::InCover, "reached cover");
  if (inState_ > 6.0f) {
    // A failed run starts the cooldown as well, so the soldier fights for a while before it tries
    // for cover again.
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
  // With times of 1.5 and 4.5, a soldier whose shields are full leaves after 1.5 seconds, and one
  // still without them after 4.5. A target closer than 4 metres drives it out at any moment.
  const bool rested = inState_ >= minTimeInCover && (shouldFireFromCover || inState_ >= maxTimeInCover);
  const bool pressed = distanceToTarget() < 4.0f;
  if (!rested && !pressed) return;
  sinceCover_ = 0.0f;
  // Set even when the shields are not back. Left false, it would send the soldier into cover again
  // as soon as the cooldown ran out, without the shields having broken anew.
  shouldFireFromCover = true;
  setCrouched(false);
  switchTo(SoldierState::Engage, pressed ? "target too close" : "leaving cover to fire");
}

void BaseScript::enterDodge() {
  sinceDodge_ = 0.0f;
  if (gunScript) gunScript->hold();
  engine::Vec3 side = transform()->right();
  if (engine::Random::value() < 0.5f) side = -side;
  // A side step that cannot be walked ends at the next tick through the same large timer value.
  if (!moveTo(transform()->position() + side * dodgeDistance, runSpeed)) inState_ = 1e6f;
}

void BaseScript::tickDodge(float) {
  // The time limit covers a blocked step: 2.5 metres at 5 metres per second takes about half a
  // second, well inside 0.9.
  if (inState_ > 0.9f || arrived()) switchTo(SoldierState::Engage, "dodge done");
}

void BaseScript::enterStagger() {
  stopMoving();
  if (gunScript) gunScript->hold();
}

void BaseScript::tickStagger(float) {
  // Goes to Engage whatever the soldier did before; without a target, tickEngage() passes it on to
  // Idle.
  if (inState_ >= staggerDuration) switchTo(SoldierState::Engage, "recovered");
}

void BaseScript::enterDead() {
  // The gun is told to hold first, then walking and targeting are switched off. Nothing here turns
  // them on again, in keeping with Dead being final.
  if (gunScript) gunScript->hold();
  if (agent) agent->setEnabled(false);
  if (targetScript) targetScript->setEnabled(false);
}

void BaseScript::tickDead(float) {}

// ---- hunting ------------------------------------------------------------------------------

float BaseScript::suppressTime() const {
  switch (role_) {
    case SoldierRole::Gunner: return 1.5f;
    case SoldierRole::Heavy: return 3.5f;
    default: return 0.0f;
  }
}

float BaseScript::healthShare() const {
  // Missing health, or a start value of 0, reads as unhurt, which also avoids a division by zero.
  return health_ && fullHealth_ > 0.0f ? health_->health / fullHealth_ : 1.0f;
}

engine::Vec3 BaseScript::patrolPoint() const {
  // Halfway through a 45 second sweep the centre lies midway between post and way in, and the
  // radius is 15, between 25 and 5. The next point then falls 4.5 to 15 metres from that centre. A
  // sweepTime below 1 counts as 1, so the division holds.
  const float progress = std::clamp(alive_ / std::max(sweepTime, 1.0f), 0.0f, 1.0f);
  engine::Vec3 centre = post_;
  if (hasWayIn_) centre = post_ + (wayIn_ - post_) * progress;
  const float radius = engine::math::lerp(patrolRadius, 5.0f, progress);
  return pointAround(centre, radius, 0.3f);
}

bool BaseScript::goToCover(float radius, float speed) {
  CoverQuery q;
  q.from = transform()->position();
  // Without a target script the soldier's own position stands in as the threat. The sight mask of
  // the target script is reused, so cover is judged by what blocks the soldier's own view.
  q.threat = targetScript ? targetScript->aimPoint() : q.from;
  q.radius = radius;
  q.samples = coverSamples;
  if (targetScript) q.blockMask = targetScript->sightBlockMask;
  auto spot = findCover(q);
  // False covers both no spot found and no way to walk there, including a held position, which
  // moveTo() refuses.
  return spot && moveTo(*spot, speed);
}

void BaseScript::walkTheBeat(float dt) {
  repath_ -= dt;
  if (repath_ > 0.0f && !arrived()) return;
  repath_ = 8.0f;
  // Swaps ends on arrival or after 8 seconds, so a blocked post turns round and does not push on
  // forever. With a beat of 4 the goals are 4 metres to one side of post_, then 4 to the other.
  // walkTo() is used because moveTo() refuses a soldier that holds its position.
  beatSide_ = -beatSide_;
  walkTo(post_ + beatAxis_ * (beat * beatSide_), walkSpeed * 0.5f);
}

void BaseScript::enterPatrol() { startWalking(); }

void BaseScript::startWalking() {
  setCrouched(false);
  if (gunScript) gunScript->hold();
  repath_ = 0.0f;
}

engine::Vec3 BaseScript::pointAround(const engine::Vec3& centre, float radius, float nearest) {
  const float angle = engine::Random::range(0.0f, 360.0f);
  // With nearest at 1 the point lies exactly on the circle; 0.3 and a radius of 10 give 3 to 10
  // metres.
  const float distance = nearest < 1.0f ? radius * engine::Random::range(nearest, 1.0f) : radius;
  return centre + (engine::math::angleAxis(angle, engine::math::kUp) * engine::math::kForward) * distance;
}

void BaseScript::tickPatrol(float dt) {
  if (huntRules()) return;
  repath_ -= dt;
  if (repath_ > 0.0f && !arrived()) return;
  repath_ = 12.0f;
  // The work is in the loop condition: up to four random points are tried, since one may miss the
  // navmesh, and the first that can be walked to ends the loop.
  for (int tries = 0; tries < 4 && !moveTo(patrolPoint(), walkSpeed); ++tries) {
  }
}

void BaseScript::enterInvestigate() {
  setCrouched(false);
  if (gunScript) gunScript->hold();
  if (!senses_) return;
  const SoldierContact& c = senses_->contact();
  // Marks the contact as followed here too, so huntRules() reacts only to a later one.
  followed_ = c.time;
  // Squad mates come at the noise from their own sides.
  engine::Vec3 back = engine::math::projectOnPlane(transform()->position() - c.position, engine::math::kUp);
  back = engine::math::safeNormalize(back);
  if (glm::length2(back) < 0.5f) back = engine::math::kForward;
  // Stops short of the contact by half the distance, at most 6 metres: from 20 metres away the
  // offset is 6, from 8 it is 4. Nearby soldiers therefore still close in and do not circle.
  const float offset = std::min(6.0f, glm::length(transform()->position() - c.position) * 0.5f);
  const engine::Vec3 spot = c.position + (engine::math::angleAxis(approachAngle, engine::math::kUp) * back) * offset;
  // A noise alone is approached at a walk, except by scouts; other kinds of contact are worth a
  // run.
  const bool hurry = c.sense != Sense::Hearing || role_ == SoldierRole::Scout;
  if (!moveTo(spot, hurry ? runSpeed : walkSpeed)) moveTo(c.position, walkSpeed);
}

void BaseScript::tickInvestigate(float) {
  if (huntRules()) return;
  // The time limit frees a soldier whose way is blocked, and it searches from wherever it got to.
  if (arrived() || inState_ > 30.0f) switchTo(SoldierState::Search, "nobody at the contact");
}

void BaseScript::enterSearch() { startWalking(); }

void BaseScript::tickSearch(float dt) {
  if (huntRules()) return;
  if (inState_ > searchTime) return switchTo(SoldierState::Patrol, "search found nobody");
  repath_ -= dt;
  if (repath_ > 0.0f && !arrived()) return;
  repath_ = 6.0f;
  const engine::Vec3 centre = senses_ && senses_->contact().known() ? senses_->contact().position : transform()->position();
  // The circle widens with time: with a radius of 18 and 20 seconds it starts near 3 metres and
  // reaches 10.5 after 10. A new point is picked on arrival or after 6 seconds.
  const float radius = engine::math::lerp(3.0f, searchRadius, std::clamp(inState_ / searchTime, 0.0f, 1.0f));
  moveTo(pointAround(centre, radius), walkSpeed);
}

void BaseScript::enterRetreat() {
  if (gunScript) gunScript->hold();
  // Looks 2.5 times as far as an ordinary run for cover, 22.5 metres instead of 9. A soldier bound
  // to its post always fails here and is back in the fight at the next tick.
  if (!goToCover(coverSearchRadius * 2.5f, runSpeed)) inState_ = 1e6f;
}

void BaseScript::tickRetreat(float) {
  // Tested before arrived(), because after a failed start goal_ still belongs to an earlier walk
  // and could pass for cover reached.
  if (inState_ >= 1e5f) return switchTo(SoldierState::Engage, "nowhere to fall back to");
  if (arrived()) return switchTo(SoldierState::InCover, "fell back to cover");
  if (inState_ > 8.0f) switchTo(SoldierState::Engage, "cover out of reach");
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::BaseScript, "Skirmark.BaseScript");
