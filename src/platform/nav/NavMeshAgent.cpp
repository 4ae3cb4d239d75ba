/*
 * Ties a component's transform to an agent in a navigation crowd. Enabling registers it with the
 * module, place() moves it into or out of a crowd, beforeStep() hands over changed settings, and
 * afterStep() copies the crowd's result to the transform. A null crowd_ or a negative id_ means
 * there is no agent, and the queries then give neutral answers. The stop flag and the wanted
 * destination are kept here as well, so they survive a change of crowd.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationModule.h"

namespace engine {

namespace {

// Below this ground speed the agent keeps its facing.
constexpr float kTurnMinSpeed = 0.1f;

// Exact comparison is enough, since it only detects edits. A field left out here would not reach
// the crowd when it alone changes.
bool sameParams(const NavAgentParams& a, const NavAgentParams& b) {
  return a.radius == b.radius && a.height == b.height && a.speed == b.speed && a.acceleration == b.acceleration &&
         a.stoppingDistance == b.stoppingDistance && a.autoTraverseOffMeshLink == b.autoTraverseOffMeshLink &&
         a.coarseAvoidance == b.coarseAvoidance;
}

}  // namespace

// Raises unusable values to small minimums before the crowd sees them; the public fields keep what
// was typed, so a radius of 0 is sent as 0.05. angularSpeed and baseOffset are absent because this
// class applies them itself.
NavAgentParams NavMeshAgent::params() const {
  NavAgentParams p;
  p.radius = std::max(0.05f, radius);
  p.height = std::max(0.1f, height);
  p.speed = std::max(0.0f, speed);
  p.acceleration = std::max(0.01f, acceleration);
  p.stoppingDistance = std::max(0.0f, stoppingDistance);
  p.autoTraverseOffMeshLink = autoTraverseOffMeshLink;
  p.coarseAvoidance = coarseAvoidance;
  return p;
}

void NavMeshAgent::onEnable() {
  module_ = &gameObject()->world().engine().module<NavigationModule>();
  module_->addAgent(this);
}

void NavMeshAgent::onDisable() {
  if (module_) module_->removeAgent(this);
  module_ = nullptr;
}

// Leaves the old crowd before joining the new one, so the old crowd must still be alive here
// unless the agent has no id in it. Null just leaves.
void NavMeshAgent::place(NavCrowd* crowd) {
  if (crowd_ && id_ >= 0) crowd_->removeAgent(id_);
  crowd_ = crowd;
  id_ = -1;
  if (!crowd_) return;
  pushed_ = params();
  // The crowd works with points on the mesh, the transform sits baseOffset above them: at height 3
  // with an offset of 1, the agent joins at height 2. afterStep() and warp() add the offset back.
  id_ = crowd_->addAgent(transform()->position() - math::kUp * baseOffset, pushed_);
  if (id_ < 0) return;
  // A new crowd agent knows nothing of earlier calls, so the stop flag and destination are
  // replayed.
  crowd_->setStopped(id_, stopped_);
  if (pendingDestination_) crowd_->setDestination(id_, *pendingDestination_);
}

bool NavMeshAgent::setDestination(const Vec3& target) {
  // Stored before the crowd is asked, so that place() can send it again to a later crowd.
  pendingDestination_ = target;
  if (!crowd_) return true;  // applied when the navmesh is built
  return id_ >= 0 && crowd_->setDestination(id_, target);
}

Vec3 NavMeshAgent::destination() const {
  // Prefers the crowd's own answer, then the stored target, then the object's position.
  if (crowd_ && id_ >= 0)
    if (auto d = crowd_->destination(id_)) return *d;
  return pendingDestination_.value_or(transform()->position());
}

void NavMeshAgent::resetPath() {
  // Clearing the stored target too keeps place() from reviving a dropped destination.
  pendingDestination_.reset();
  if (crowd_ && id_ >= 0) crowd_->resetPath(id_);
}

void NavMeshAgent::setIsStopped(bool stopped) {
  stopped_ = stopped;
  if (crowd_ && id_ >= 0) crowd_->setStopped(id_, stopped);
}

bool NavMeshAgent::warp(const Vec3& position) {
  if (!crowd_ || id_ < 0 || !crowd_->warp(id_, position)) return false;
  // Reads the position back because the crowd may have snapped it to the mesh, and updates the
  // transform at once instead of at the next step.
  transform()->setPosition(crowd_->position(id_) + math::kUp * baseOffset);
  return true;
}

float NavMeshAgent::remainingDistance() const { return crowd_ && id_ >= 0 ? crowd_->remainingDistance(id_) : 0.0f; }
bool NavMeshAgent::hasPath() const { return crowd_ && id_ >= 0 && crowd_->hasPath(id_); }
bool NavMeshAgent::pathPending() const { return crowd_ && id_ >= 0 && crowd_->pathPending(id_); }
bool NavMeshAgent::isPathStale() const { return crowd_ && id_ >= 0 && crowd_->isPathStale(id_); }
bool NavMeshAgent::isOnNavMesh() const { return crowd_ && id_ >= 0 && crowd_->isOnNavMesh(id_); }
bool NavMeshAgent::isOnOffMeshLink() const { return crowd_ && id_ >= 0 && crowd_->isOnOffMeshLink(id_); }
Vec3 NavMeshAgent::velocity() const { return crowd_ && id_ >= 0 ? crowd_->velocity(id_) : Vec3(0.0f); }
Vec3 NavMeshAgent::desiredVelocity() const { return crowd_ && id_ >= 0 ? crowd_->desiredVelocity(id_) : Vec3(0.0f); }

NavPathStatus NavMeshAgent::pathStatus() const {
  return crowd_ && id_ >= 0 ? crowd_->pathStatus(id_) : NavPathStatus::Invalid;
}

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const {
  OffMeshLinkData d;
  if (!crowd_ || id_ < 0) return d;
  // The crowd knows a link by its user id; the module maps that id to the scene object. Without a
  // current link the result keeps valid false.
  auto link = crowd_->currentOffMeshLink(id_);
  if (!link) return d;
  d.valid = true;
  d.startPos = link->startPos;
  d.endPos = link->endPos;
  d.offMeshLink = module_ ? module_->linkObject(link->userId) : nullptr;
  return d;
}

void NavMeshAgent::completeOffMeshLink() {
  if (crowd_ && id_ >= 0) crowd_->completeOffMeshLink(id_);
}

std::vector<Vec3> NavMeshAgent::pathCorners() const {
  return crowd_ && id_ >= 0 ? crowd_->pathCorners(id_) : std::vector<Vec3>{};
}

void NavMeshAgent::beforeStep() {
  if (!crowd_ || id_ < 0) return;
  const NavAgentParams p = params();
  // pushed_ mirrors what the crowd was last given, so unchanged settings cost a comparison and no
  // call.
  if (!sameParams(p, pushed_)) {
    crowd_->setParams(id_, p);
    pushed_ = p;
  }
}

void NavMeshAgent::afterStep(float dt) {
  if (!crowd_ || id_ < 0 || !crowd_->isOnNavMesh(id_)) return;
  // On a link the crossing is gameplay's to animate, unless the agent crosses by itself.
  if (crowd_->isOnOffMeshLink(id_) && !autoTraverseOffMeshLink) return;
  Transform* t = transform();
  t->setPosition(crowd_->position(id_) + math::kUp * baseOffset);
  const Vec3 v = crowd_->velocity(id_);
  // Facing follows ground motion alone, so climbing a slope does not tilt the object.
  const Vec3 flat{v.x, 0.0f, v.z};
  if (glm::length(flat) < kTurnMinSpeed || angularSpeed <= 0.0f) return;
  const Quat current = t->rotation();
  const Quat wanted = math::lookRotation(glm::normalize(flat), math::kUp);
  const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
  const float maxTurn = angularSpeed * dt;
  // Turns by at most angularSpeed * dt. At 120 degrees per second and a step of 0.05 s that is 6
  // degrees, so a target 30 degrees away gets a slerp factor of 0.2. Taking the wanted rotation
  // directly when it is within reach also avoids dividing by a zero angle.
  t->setRotation(angle <= maxTurn ? wanted : glm::slerp(current, wanted, maxTurn / angle));
}

// Lists the tunable settings by name; runtime state such as the stop flag and destination is left
// out. A new setting the crowd needs also belongs in params() and sameParams().
void NavMeshAgent::reflect(TypeBuilder<NavMeshAgent>& b) {
  b.field("speed", &NavMeshAgent::speed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("baseOffset", &NavMeshAgent::baseOffset)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
      .field("coarseAvoidance", &NavMeshAgent::coarseAvoidance);
}

GF_REGISTER_COMPONENT(NavMeshAgent, "NavMeshAgent");

}  // namespace engine
