/*
 * Picks the nearest enemy, tests whether it can be seen and decides when the soldier becomes aware
 * of it. Update re-chooses the target and tests sight on separate timers; unbroken sight adds up
 * in seenFor_ until it reaches the reaction time, which sets aware_. Damage or an order sets
 * aware_ directly. Losing sight clears seenFor_ but not aware_, which lasts until forget is
 * called. Aiming and line tests from outside use the target and the visible point found here.
 */
#include "Skirmark/TargetScript.h"

#include <glm/gtx/norm.hpp>
#include <limits>

#include "Skirmark/HealthScript.h"
#include "Skirmark/SightConditions.h"
#include "Skirmark/SoldierSenses.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/playercontroller.h"

namespace Skirmark {

void TargetScript::reflect(engine::TypeBuilder<TargetScript>& t) {
  t.field("viewAngle", &TargetScript::viewAngle)
      .field("sightRange", &TargetScript::sightRange)
      .field("reactionTime", &TargetScript::reactionTime)
      .field("eyeHeight", &TargetScript::eyeHeight)
      .field("sightBlockMask", &TargetScript::sightBlockMask)
      .field("retargetInterval", &TargetScript::retargetInterval)
      .field("sightInterval", &TargetScript::sightInterval)
      .field("reactionPerMetre", &TargetScript::reactionPerMetre)
      .field("alertReaction", &TargetScript::alertReaction)
      .message("CheckForLOSAwareness", &TargetScript::CheckForLOSAwareness);
}

void TargetScript::awake() {
  health_ = getComponent<HealthScript>();
  senses_ = getComponent<SoldierSenses>();
  // Soldiers of a squad test their sight in different frames.
  sinceSight_ = engine::Random::range(0.0f, sightInterval);
}

bool TargetScript::hostile(const HealthScript& other) const {
  // Rules out the soldier itself, the dead and the inactive before sides are compared. Without its
  // own HealthScript a soldier finds nobody hostile here.
  if (&other == health_.get() || !other.alive() || !other.gameObject()->activeInHierarchy()) return false;
  return health_ && other.FriendlyTeam != health_->FriendlyTeam;
}

void TargetScript::chooseTarget() {
  const engine::Vec3 here = transform()->position();
  engine::Transform* best = nullptr;
  float bestDist = std::numeric_limits<float>::max();
  auto consider = [&](engine::Transform* t) {
    const float d = glm::length2(t->position() - here);
    // Squared distances order the same as real ones. On a tie the first candidate stays, so the
    // player goes before a soldier.
    if (d < bestDist) {
      bestDist = d;
      best = t;
    }
  };
  // Enemy soldiers fight the player and the player's allies; allies fight enemy soldiers.
  const bool friendly = health_ && health_->FriendlyTeam;
  if (!friendly) {
    // A fallen player waiting to respawn is nobody to shoot at.
    engine::GameObject* player = engine::findWithTag("Player");
    const auto* body = player ? player->getComponent<playercontroller>() : nullptr;
    if (player && (!body || body->hitpoints > 0.0f)) consider(player->transform());
  }
  HealthScript::living().forEach([&](HealthScript& other) {
    if (hostile(other)) consider(other.transform());
  });
  // Sight time gathered on one enemy does not count towards reacting to another; awareness,
  // however, carries over.
  if (best != target_.get()) seenFor_ = 0.0f;
  target_ = best;
}

engine::Vec3 TargetScript::aimPointOf(const engine::Transform* body) {
  if (auto* capsule = body->gameObject()->getComponent<engine::CharacterController>())
    return body->position() + capsule->center;
  if (engine::Transform* spine = body->findDeep("mixamorig:Spine")) return spine->position();
  return body->position() + engine::Vec3(0.0f, 1.2f, 0.0f);
}

namespace {
// The top of a body: where a head shows over a wall or a parapet.
engine::Vec3 headPointOf(const engine::Transform* body) {
  if (auto* capsule = body->gameObject()->getComponent<engine::CharacterController>())
    return body->position() + capsule->center + engine::Vec3(0.0f, capsule->height * 0.5f - 0.2f, 0.0f);
  if (engine::Transform* head = body->findDeep("mixamorig:Head")) return head->position();
  return body->position() + engine::Vec3(0.0f, 1.6f, 0.0f);
}
}  // namespace

engine::Vec3 TargetScript::aimPoint() const {
  if (!target_) return lastKnown_ + engine::Vec3(0.0f, 1.2f, 0.0f);
  // The head is used only while the last sight test passed on it alone; otherwise the aim returns
  // to the body.
  return seen_ && headOnly_ ? headPointOf(target_.get()) : aimPointOf(target_.get());
}

// Needs a target; update checks that first. The body is tried before the head, so headOnly_
// becomes true only when the body point failed.
bool TargetScript::findVisiblePoint() {
  const engine::Vec3 eye = eyePosition();
  for (const bool head : {false, true}) {
    const engine::Vec3 point = head ? headPointOf(target_.get()) : aimPointOf(target_.get());
    if (!inView(point)) continue;
    engine::RaycastHit hit;
    // A hit on the target or one of its children is not cover.
    const bool blocked = engine::Physics::linecast(eye, point, hit, sightBlockMask, false) &&
                         !(hit.transform && (hit.transform == target_.get() || hit.transform->isChildOf(target_.get())));
    if (blocked) continue;
    headOnly_ = head;
    return true;
  }
  return false;
}

float TargetScript::reactionAt(float distance) const {
  // With the defaults at 50 metres in light 0.5, (1.2 + 0.5) / 0.5 = 3.4 s, or 1.19 s when alert.
  // The light is at least 0.2, so the division holds.
  float t = (reactionTime + reactionPerMetre * distance) / SightConditions::current();
  if (senses_ && senses_->alert()) t *= alertReaction;
  return t;
}

// The last known place stays, and an enemy still in view must be watched for the full reaction
// time again.
void TargetScript::forget() {
  aware_ = false;
  seenFor_ = 0.0f;
}

engine::Vec3 TargetScript::eyePosition() const { return transform()->position() + engine::Vec3(0, eyeHeight, 0); }

bool TargetScript::clearLine(const engine::Vec3& from) const {
  if (!target_) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::linecast(from, aimPoint(), hit, sightBlockMask, false)) return true;
  // The target's own body is not in the way of seeing it.
  return hit.transform && (hit.transform == target_.get() || hit.transform->isChildOf(target_.get()));
}

bool TargetScript::inView(const engine::Vec3& point) const {
  const engine::Vec3 to = point - eyePosition();
  const float dist = glm::length(to);
  // Range applies even to an aware soldier: 70 metres shrink to 35 in light 0.5.
  if (dist > sightRange * SightConditions::current()) return false;
  // Once a soldier knows about its enemy it keeps track of it all round.
  if (aware_ || dist < 2.0f) return true;
  // The angle is measured from the forward axis, so a 130 degree cone allows 65 to either side.
  return engine::math::angle(transform()->forward(), to) <= viewAngle * 0.5f;
}

void TargetScript::update() {
  const float dt = engine::Time::deltaTime();
  sinceRetarget_ += dt;
  // Without a target the search runs each frame instead of waiting for the interval.
  if (sinceRetarget_ >= retargetInterval || !target_) {
    sinceRetarget_ = 0.0f;
    chooseTarget();
  }
  sinceSight_ += dt;
  // sightOf_ is only compared, never followed, so it may outlive the target it names.
  const bool retargeted = target_.get() != sightOf_;
  if (sinceSight_ < sightInterval && !retargeted) return;
  // The whole time since the last test is credited, so reaction time does not depend on how often
  // sight is tested.
  const float elapsed = sinceSight_;
  sinceSight_ = 0.0f;
  sightOf_ = target_.get();
  seen_ = target_ && findVisiblePoint();
  if (!seen_) {
    seenFor_ = 0.0f;
    return;
  }
  seenFor_ += elapsed;
  if (!aware_ && seenFor_ >= reactionAt(glm::length(target_->position() - transform()->position()))) aware_ = true;
  // Only a soldier that has made the shape out knows where its enemy is.
  if (aware_) lastKnown_ = target_->position();
}

bool TargetScript::CheckForLOSAwareness(bool fromDamage) {
  if (!target_) chooseTarget();
  if (!target_) return false;
  if (fromDamage) {
    // A soldier already aware keeps the place it last saw, though its senses still get the
    // target's present position below.
    if (!aware_) lastKnown_ = target_->position();
    aware_ = true;
    if (senses_) senses_->feelHit(target_->position());
  }
  return aware_;
}

// Awareness is set even when no target is found; aimPoint then falls back to this point. The next
// sight test that passes replaces it with the enemy's real position.
void TargetScript::HeadFor(const engine::Vec3& point) {
  if (!target_) chooseTarget();
  aware_ = true;
  lastKnown_ = point;
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::TargetScript, "Skirmark.TargetScript");
