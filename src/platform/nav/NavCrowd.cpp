#include "platform/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

namespace {

// A new target within this distance of the current path end slides the end instead of replanning.
constexpr float kAdjustRange = 3.0f;
// Detour's path queue serves only a few dozen full paths a second; a burst of new destinations
// (a squad spawning, a scene starting) is planned at once up to this many per update.
constexpr int kDirectPlansPerUpdate = 32;
constexpr int kMaxDirectPath = 256;
// The slid end must land this close to the wanted point, or the target is behind something.
constexpr float kAdjustTolerance = 0.05f;
// Replanning toward a target that could not be reached waits this long between tries.
constexpr double kUnreachableReplanInterval = 0.5;
// Closer than this to the end counts as arrived even with a stopping distance of 0.
constexpr float kArriveEpsilon = 0.05f;
// An arrived agent pushed this much beyond its stopping distance walks back.
constexpr float kArriveHysteresis = 0.25f;
// Keeping more than this share of the distance over kStallTime seconds is a stall; an agent
// slowing into its goal keeps far less.
constexpr float kStallRatio = 0.7f;
constexpr double kStallTime = 0.5;
// Detour triggers a link when the agent is this many radii from its start.
constexpr float kLinkTriggerRadii = 2.25f;
constexpr float kMinMovingSpeed = 1e-3f;
constexpr int kMaxDebugCorners = 256;
constexpr float kAvoidanceHorizon = 1.0f;
// The avoidance setting of coarse agents: one ring of five samples instead of Detour's default.
constexpr unsigned char kCoarseAvoidance = 1;

glm::vec3 toGlm(const float* p) { return {p[0], p[1], p[2]}; }

bool isPending(unsigned char s) {
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

dtCrowdAgentParams detourParams(const NavAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  d.collisionQueryRange = p.radius * 12.0f;
  d.pathOptimizationRange = p.radius * 30.0f;
  d.separationWeight = 2.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  d.obstacleAvoidanceType = p.coarseAvoidance ? kCoarseAvoidance : 0;
  d.queryFilterType = 0;
  return d;
}

}  // namespace

struct NavCrowd::Slot {
  bool used = false;
  // Removed by its owner while Detour still animates it over a link; freed when that ends.
  bool ghost = false;
  NavAgentParams params;
  bool stopped = false;
  bool arrived = false;
  // Distance to the path end sampled every kStallTime: an agent within its radius of the end
  // that has stopped closing in (a goal on the mesh border, which avoidance shies from) has
  // arrived.
  float sampleDistance = std::numeric_limits<float>::infinity();
  double sampleTime = 0.0;
  // Path length left at the last step, when the end was among the next corners.
  float endDistance = std::numeric_limits<float>::infinity();
  bool hasDestination = false;
  glm::vec3 destination{0.0f};
  // A destination that waits for the path in flight, a crossing or the replan interval.
  bool deferred = false;
  dtPolyRef deferredRef = 0;
  float deferredPos[3] = {0, 0, 0};
  double lastReplan = -1e9;
  // While held, Detour sees a zero-velocity request and the real target is kept here.
  bool held = false;
  unsigned char savedState = DT_CROWDAGENT_TARGET_NONE;
  dtPolyRef savedRef = 0;
  float savedPos[3] = {0, 0, 0};
  // Detour cuts a velocity-driven agent's corridor to one polygon, so the path is kept here.
  std::vector<dtPolyRef> savedPath;
  float savedTarget[3] = {0, 0, 0};
  bool onLink = false;
  bool crowdAnimates = false;
  bool completePending = false;
  float linkProgress = 0.0f;
  NavLinkTraversal link;
  NavPathStatus lastStatus = NavPathStatus::Complete;
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius) : mesh_(mesh) {
  maxAgents = std::max(1, maxAgents);
  crowd_ = dtAllocCrowd();
  crowd_->init(maxAgents, std::max(0.1f, maxAgentRadius), mesh.detourMesh());
  // Avoidance looks this far ahead. The mesh border counts as an obstacle although the mesh is
  // already shrunk by the radius, so a long horizon makes agents crawl toward goals at walls.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  avoid.horizTime = kAvoidanceHorizon;
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 1;
  avoid.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(kCoarseAvoidance, &avoid);
  slots_.resize(maxAgents);
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

NavCrowd::Slot* NavCrowd::slot(NavAgentId id) {
  if (id < 0 || id >= static_cast<int>(slots_.size()) || !slots_[id].used || slots_[id].ghost) return nullptr;
  return &slots_[id];
}

const NavCrowd::Slot* NavCrowd::slot(NavAgentId id) const { return const_cast<NavCrowd*>(this)->slot(id); }

dtCrowdAgent* NavCrowd::agent(NavAgentId id) const { return crowd_->getEditableAgent(id); }

bool NavCrowd::contains(NavAgentId id) const { return slot(id) != nullptr; }

unsigned char NavCrowd::targetState(NavAgentId id) const {
  const Slot& s = slots_[id];
  return s.held ? s.savedState : agent(id)->targetState;
}

bool NavCrowd::findPoly(const glm::vec3& p, unsigned& ref, float* nearest) const {
  ref = 0;
  if (!mesh_.walkable() || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  dtPolyRef r = 0;
  mesh_.detourQuery()->findNearestPoly(&p.x, mesh_.queryExtents(), &mesh_.filter(), &r, nearest);
  ref = r;
  return r != 0;
}

NavAgentId NavCrowd::addAgent(const glm::vec3& position, const NavAgentParams& params) {
  const dtCrowdAgentParams p = detourParams(params);
  const int idx = crowd_->addAgent(&position.x, &p);
  if (idx < 0 || idx >= static_cast<int>(slots_.size())) return -1;
  slots_[idx] = Slot{};
  slots_[idx].used = true;
  slots_[idx].params = params;
  if (agent(idx)->state == DT_CROWDAGENT_STATE_INVALID) slots_[idx].lastStatus = NavPathStatus::Invalid;
  return idx;
}

void NavCrowd::removeAgent(NavAgentId id) {
  Slot* s = slot(id);
  if (!s) return;
  if (agent(id)->state == DT_CROWDAGENT_STATE_OFFMESH) {
    // Detour's link animation would carry over to the next agent given this index.
    s->ghost = true;
    hold(id);
    return;
  }
  crowd_->removeAgent(id);
  *s = Slot{};
}

void NavCrowd::setParams(NavAgentId id, const NavAgentParams& params) {
  Slot* s = slot(id);
  if (!s) return;
  s->params = params;
  dtCrowdAgentParams p = detourParams(params);
  p.maxSpeed = agent(id)->params.maxSpeed;  // the next step applies stop and arrival
  crowd_->updateAgentParameters(id, &p);
}

const NavAgentParams& NavCrowd::params(NavAgentId id) const {
  static const NavAgentParams none;
  const Slot* s = slot(id);
  return s ? s->params : none;
}

bool NavCrowd::setDestination(NavAgentId id, const glm::vec3& target) {
  Slot* s = slot(id);
  if (!s || agent(id)->state == DT_CROWDAGENT_STATE_INVALID) return false;
  if (s->hasDestination && s->destination == target) return true;
  unsigned ref = 0;
  float nearest[3];
  if (!findPoly(target, ref, nearest)) return false;
  s->hasDestination = true;
  s->destination = target;
  s->arrived = false;
  s->sampleDistance = std::numeric_limits<float>::infinity();
  if (s->onLink || isPending(targetState(id))) {
    s->deferred = true;
    s->deferredRef = ref;
    dtVcopy(s->deferredPos, nearest);
    return true;
  }
  applyDestination(id, ref, nearest);
  return true;
}

void NavCrowd::applyDestination(NavAgentId id, unsigned ref, const float* pos) {
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  s.deferred = false;
  if (s.held) release(id);
  const bool following = ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
  if (following && !ag->partial && dtVdist(pos, ag->corridor.getTarget()) <= kAdjustRange) {
    if (ag->corridor.moveTargetPosition(pos, mesh_.detourQuery(), &mesh_.filter()) &&
        dtVdist2D(ag->corridor.getTarget(), pos) <= kAdjustTolerance) {
      ag->targetRef = ag->corridor.getLastPoly();
      dtVcopy(ag->targetPos, ag->corridor.getTarget());
      return;
    }
  }
  const bool unreachable = ag->targetState == DT_CROWDAGENT_TARGET_FAILED || (following && ag->partial);
  if (unreachable && clock_ - s.lastReplan < kUnreachableReplanInterval) {
    s.deferred = true;
    s.deferredRef = ref;
    dtVcopy(s.deferredPos, pos);
    return;
  }
  s.lastReplan = clock_;
  if (planDirectly(id, ref, pos)) return;
  crowd_->requestMoveTarget(id, ref, pos);
}

bool NavCrowd::planDirectly(NavAgentId id, unsigned ref, const float* pos) {
  if (directPlans_ >= kDirectPlansPerUpdate) return false;
  dtCrowdAgent* ag = agent(id);
  const dtPolyRef start = ag->corridor.getFirstPoly();
  if (!start || !ref) return false;
  dtNavMeshQuery* query = mesh_.detourQuery();
  dtPolyRef path[kMaxDirectPath];
  int count = 0;
  const dtStatus status = query->findPath(start, ref, ag->npos, pos, &mesh_.filter(), path, &count, kMaxDirectPath);
  if (dtStatusFailed(status) || count == 0) return false;
  ++directPlans_;
  // What the crowd itself does when a queued path comes back: a partial path ends at the
  // nearest point of its last polygon.
  const bool reached = path[count - 1] == ref;
  float end[3];
  dtVcopy(end, pos);
  if (!reached) query->closestPointOnPoly(path[count - 1], pos, end, nullptr);
  ag->corridor.setCorridor(end, path, count);
  ag->boundary.reset();
  ag->partial = !reached;
  ag->targetRef = ref;
  dtVcopy(ag->targetPos, pos);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0.0f;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  return true;
}

std::optional<glm::vec3> NavCrowd::destination(NavAgentId id) const {
  const Slot* s = slot(id);
  if (!s || !s->hasDestination) return std::nullopt;
  return s->destination;
}

void NavCrowd::resetPath(NavAgentId id) {
  Slot* s = slot(id);
  if (!s) return;
  s->hasDestination = false;
  s->deferred = false;
  s->arrived = false;
  if (s->held) {
    s->savedState = DT_CROWDAGENT_TARGET_NONE;
    if (!s->onLink) release(id);
  } else {
    crowd_->resetMoveTarget(id);
  }
}

void NavCrowd::setStopped(NavAgentId id, bool stopped) {
  if (Slot* s = slot(id)) s->stopped = stopped;
}

bool NavCrowd::isStopped(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && s->stopped;
}

bool NavCrowd::warp(NavAgentId id, const glm::vec3& position) {
  Slot* s = slot(id);
  if (!s) return false;
  dtCrowdAgent* ag = agent(id);
  if (ag->state == DT_CROWDAGENT_STATE_OFFMESH) return false;
  unsigned ref = 0;
  float nearest[3];
  if (!findPoly(position, ref, nearest)) return false;
  s->held = false;
  s->onLink = false;
  s->arrived = false;
  s->deferred = false;
  ag->corridor.reset(ref, nearest);
  ag->boundary.reset();
  dtVcopy(ag->npos, nearest);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  ag->ncorners = 0;
  ag->nneis = 0;
  ag->topologyOptTime = 0;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  crowd_->resetMoveTarget(id);
  if (s->hasDestination) {
    unsigned dref = 0;
    float dpos[3];
    if (findPoly(s->destination, dref, dpos)) {
      crowd_->requestMoveTarget(id, dref, dpos);
      s->lastReplan = clock_;
    }
  }
  if (s->lastStatus == NavPathStatus::Invalid && !s->hasDestination) s->lastStatus = NavPathStatus::Complete;
  return true;
}

void NavCrowd::hold(NavAgentId id) {
  Slot& s = slots_[id];
  if (s.held) return;
  dtCrowdAgent* ag = agent(id);
  s.held = true;
  s.savedState = ag->targetState;
  s.savedRef = ag->targetRef;
  dtVcopy(s.savedPos, ag->targetPos);
  s.savedPath.assign(ag->corridor.getPath(), ag->corridor.getPath() + ag->corridor.getPathCount());
  dtVcopy(s.savedTarget, ag->corridor.getTarget());
  const float zero[3] = {0, 0, 0};
  crowd_->requestMoveVelocity(id, zero);
}

void NavCrowd::release(NavAgentId id) {
  Slot& s = slots_[id];
  if (!s.held) return;
  s.held = false;
  dtCrowdAgent* ag = agent(id);
  if (s.savedState == DT_CROWDAGENT_TARGET_VALID && !s.savedPath.empty()) {
    ag->corridor.setCorridor(s.savedTarget, s.savedPath.data(), static_cast<int>(s.savedPath.size()));
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetRef = s.savedRef;
    dtVcopy(ag->targetPos, s.savedPos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
  } else if (isPending(s.savedState) || s.savedState == DT_CROWDAGENT_TARGET_VALID) {
    crowd_->requestMoveTarget(id, s.savedRef, s.savedPos);
  } else if (s.savedState == DT_CROWDAGENT_TARGET_FAILED) {
    ag->targetState = DT_CROWDAGENT_TARGET_FAILED;
    ag->targetRef = s.savedRef;
    dtVcopy(ag->targetPos, s.savedPos);
  } else {
    crowd_->resetMoveTarget(id);
  }
}

void NavCrowd::takeLink(NavAgentId id) {
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  const dtPolyRef linkRef = ag->cornerPolys[ag->ncorners - 1];
  dtPolyRef refs[2];
  float startPos[3], endPos[3];
  if (!ag->corridor.moveOverOffmeshConnection(linkRef, refs, startPos, endPos, mesh_.detourQuery())) return;
  hold(id);
  s.onLink = true;
  s.linkProgress = 0.0f;
  s.link.startPos = toGlm(startPos);
  s.link.endPos = toGlm(endPos);
  const dtOffMeshConnection* con = mesh_.detourMesh()->getOffMeshConnectionByRef(linkRef);
  s.link.userId = con ? con->userId : 0;
  // Detour's stand-in waits at the far end, where it will stand after the crossing.
  dtVcopy(ag->npos, endPos);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  ag->ncorners = 0;
  ag->boundary.reset();
}

void NavCrowd::adoptCrowdLink(NavAgentId id) {
  // Detour started a crossing before the step could claim it (a path that reached a link in
  // this very update): report it, and hold the agent at the end until gameplay completes it.
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  s.onLink = true;
  s.crowdAnimates = true;
  s.linkProgress = 0.0f;
  const float* end = ag->corridor.getPos();
  float bestD = std::numeric_limits<float>::max();
  s.link.endPos = toGlm(end);
  s.link.startPos = toGlm(ag->npos);
  s.link.userId = 0;
  // Find the declared link whose ends match the crossing.
  const dtNavMesh* nav = mesh_.detourMesh();
  for (int t = 0; t < nav->getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav->getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->offMeshConCount; ++i) {
      const dtOffMeshConnection& c = tile->offMeshCons[i];
      for (int e = 0; e < 2; ++e) {
        const float* a = &c.pos[e * 3];
        const float* b = &c.pos[(1 - e) * 3];
        const float d = dtVdist(b, end) + dtVdist(a, ag->npos);
        if (d < bestD) {
          bestD = d;
          s.link.startPos = toGlm(a);
          s.link.endPos = toGlm(b);
          s.link.userId = c.userId;
        }
      }
    }
  }
  hold(id);
}

void NavCrowd::preStep(NavAgentId id) {
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
  if (s.deferred && !s.onLink && !isPending(targetState(id))) applyDestination(id, s.deferredRef, s.deferredPos);
  const bool moving = !(s.stopped || s.arrived || s.onLink) && s.params.speed > kMinMovingSpeed;
  // Brake ahead of the stopping distance so the agent comes to rest at it.
  const float room = std::max(0.0f, s.endDistance - s.params.stoppingDistance);
  const float braking = s.params.stoppingDistance > 0.0f ? std::sqrt(2.0f * s.params.acceleration * room) : s.params.speed;
  ag->params.maxSpeed = moving ? std::min(s.params.speed, std::max(braking, 0.05f)) : 0.0f;
  if (s.onLink || ag->state != DT_CROWDAGENT_STATE_WALKING) return;

  // Held beside a link while standing still: walk on once allowed to move.
  if (s.held) {
    if (!moving) return;
    release(id);
  }
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0) return;
  const int last = ag->ncorners - 1;
  if (!(ag->cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return;
  const float trigger = ag->params.radius * kLinkTriggerRadii;
  if (dtVdist2DSqr(ag->npos, &ag->cornerVerts[last * 3]) >= trigger * trigger) return;
  // Claim the link before Detour starts its own crossing; a still agent is just kept off it.
  if (moving)
    takeLink(id);
  else
    hold(id);
}

void NavCrowd::postStep(NavAgentId id, float dt) {
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  if (ag->state == DT_CROWDAGENT_STATE_OFFMESH && !s.onLink && !s.crowdAnimates) adoptCrowdLink(id);
  if (s.crowdAnimates && ag->state != DT_CROWDAGENT_STATE_OFFMESH) {
    s.crowdAnimates = false;
    if (s.completePending) {
      s.completePending = false;
      release(id);
    }
  }
  if (s.onLink && s.params.autoTraverseOffMeshLink && !s.crowdAnimates) {
    const float len = std::max(0.01f, glm::length(s.link.endPos - s.link.startPos));
    s.linkProgress += dt * std::max(s.params.speed, kMinMovingSpeed) / len;
    if (s.linkProgress >= 1.0f) completeOffMeshLink(id);
  }
  const unsigned char st = targetState(id);
  if (ag->state == DT_CROWDAGENT_STATE_INVALID)
    s.lastStatus = NavPathStatus::Invalid;
  else if (st == DT_CROWDAGENT_TARGET_VALID)
    s.lastStatus = ag->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  else if (st == DT_CROWDAGENT_TARGET_FAILED)
    s.lastStatus = NavPathStatus::Invalid;
  if (isPending(st) || s.deferred) ++waiting_;
  if (!s.held) checkArrival(id);
}

void NavCrowd::checkArrival(NavAgentId id) {
  Slot& s = slots_[id];
  dtCrowdAgent* ag = agent(id);
  s.endDistance = std::numeric_limits<float>::infinity();
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
  float d = 0.0f;
  if (ag->ncorners == 0) {
    d = dtVdist(ag->npos, ag->corridor.getTarget());
  } else {
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
      s.arrived = false;
      return;
    }
    const float* prev = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
      d += dtVdist(prev, &ag->cornerVerts[i * 3]);
      prev = &ag->cornerVerts[i * 3];
    }
  }
  s.endDistance = d;
  const float stop = std::max(s.params.stoppingDistance, kArriveEpsilon);
  bool stalled = false;
  if (clock_ - s.sampleTime >= kStallTime) {
    stalled = d <= stop + s.params.radius && d > kStallRatio * s.sampleDistance;
    s.sampleDistance = d;
    s.sampleTime = clock_;
  }
  if (!s.arrived && (d <= stop || stalled)) {
    s.arrived = true;
  } else if (s.arrived && d > stop + s.params.radius + kArriveHysteresis) {
    s.arrived = false;
  }
}

void NavCrowd::update(float dt) {
  if (!(dt > 0.0f)) return;
  clock_ += dt;
  waiting_ = 0;
  directPlans_ = 0;
  const int n = static_cast<int>(slots_.size());
  for (int i = 0; i < n; ++i) {
    Slot& s = slots_[i];
    if (!s.used) continue;
    if (s.ghost) {
      if (agent(i)->state != DT_CROWDAGENT_STATE_OFFMESH) {
        crowd_->removeAgent(i);
        s = Slot{};
      }
      continue;
    }
    preStep(i);
  }
  crowd_->update(dt, nullptr);
  for (int i = 0; i < n; ++i)
    if (slots_[i].used && !slots_[i].ghost) postStep(i, dt);
}

glm::vec3 NavCrowd::position(NavAgentId id) const {
  const Slot* s = slot(id);
  if (!s) return glm::vec3(0.0f);
  if (s->onLink && !s->crowdAnimates)
    return s->link.startPos + (s->link.endPos - s->link.startPos) * std::min(1.0f, s->linkProgress);
  return toGlm(agent(id)->npos);
}

glm::vec3 NavCrowd::velocity(NavAgentId id) const {
  const Slot* s = slot(id);
  return s ? toGlm(agent(id)->vel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::desiredVelocity(NavAgentId id) const {
  const Slot* s = slot(id);
  return s ? toGlm(agent(id)->nvel) : glm::vec3(0.0f);
}

bool NavCrowd::isOnNavMesh(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && agent(id)->state != DT_CROWDAGENT_STATE_INVALID;
}

NavPathStatus NavCrowd::pathStatus(NavAgentId id) const {
  const Slot* s = slot(id);
  return s ? s->lastStatus : NavPathStatus::Invalid;
}

bool NavCrowd::hasPath(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && s->hasDestination && targetState(id) == DT_CROWDAGENT_TARGET_VALID;
}

bool NavCrowd::pathPending(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && (s->deferred || isPending(targetState(id)));
}

bool NavCrowd::isPathStale(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && !s->held && agent(id)->targetReplan && isPending(agent(id)->targetState);
}

float NavCrowd::straightPath(NavAgentId id, std::vector<glm::vec3>* corners) const {
  const dtCrowdAgent* ag = agent(id);
  const dtPathCorridor& c = ag->corridor;
  if (c.getPathCount() == 0) return 0.0f;
  float verts[kMaxDebugCorners * 3];
  int n = 0;
  mesh_.detourQuery()->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), verts, nullptr,
                                        nullptr, &n, kMaxDebugCorners);
  float d = 0.0f;
  const float* prev = ag->npos;
  if (corners) corners->push_back(toGlm(ag->npos));
  for (int i = 0; i < n; ++i) {
    d += dtVdist(prev, &verts[i * 3]);
    prev = &verts[i * 3];
    if (corners) corners->push_back(toGlm(prev));
  }
  // A path with more corners than the buffer: the rest is at least the straight line.
  if (n == kMaxDebugCorners) d += dtVdist(prev, c.getTarget());
  return d;
}

float NavCrowd::remainingDistance(NavAgentId id) const {
  const Slot* s = slot(id);
  if (!s || !s->hasDestination) return 0.0f;
  const unsigned char st = targetState(id);
  if (st != DT_CROWDAGENT_TARGET_VALID) return std::numeric_limits<float>::infinity();
  float d = straightPath(id, nullptr);
  if (s->onLink) d += glm::length(s->link.endPos - position(id));
  return d;
}

std::vector<glm::vec3> NavCrowd::pathCorners(NavAgentId id) const {
  std::vector<glm::vec3> out;
  const Slot* s = slot(id);
  if (!s || !s->hasDestination) return out;
  if (s->onLink) out.push_back(position(id));
  straightPath(id, &out);
  return out;
}

bool NavCrowd::isOnOffMeshLink(NavAgentId id) const {
  const Slot* s = slot(id);
  return s && s->onLink;
}

std::optional<NavLinkTraversal> NavCrowd::currentOffMeshLink(NavAgentId id) const {
  const Slot* s = slot(id);
  if (!s || !s->onLink) return std::nullopt;
  return s->link;
}

bool NavCrowd::completeOffMeshLink(NavAgentId id) {
  Slot* s = slot(id);
  if (!s || !s->onLink) return false;
  s->onLink = false;
  s->linkProgress = 0.0f;
  if (s->crowdAnimates)
    s->completePending = true;
  else
    release(id);
  return true;
}

}  // namespace engine
