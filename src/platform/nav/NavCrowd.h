#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTypes.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

/// Index of an agent in a NavCrowd; -1 means none.
using NavAgentId = int;

/// Movement settings of one agent.
struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  /// When false an agent that reaches a link waits on it until completeOffMeshLink.
  bool autoTraverseOffMeshLink = false;
  /// Fewer avoidance samples: for agents far from anyone who could see the difference.
  bool coarseAvoidance = false;
};

/// The link an agent stands on, oriented the way it is crossing it.
struct NavLinkTraversal {
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};
  std::uint32_t userId = 0;
};

/// DetourCrowd agents on one NavMesh, with the per-agent state gameplay reads: stop and resume,
/// stopping distance, path status, off-mesh links crossed under gameplay control, and a moving
/// destination that slides the path's end instead of planning again.
class NavCrowd {
 public:
  /// `mesh` must outlive the crowd.
  explicit NavCrowd(const NavMesh& mesh, int maxAgents = 512, float maxAgentRadius = 2.0f);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  /// Adds an agent at the navmesh point nearest to `position`; -1 when the crowd is full.
  /// An agent placed off the mesh exists but stays Invalid and never moves.
  NavAgentId addAgent(const glm::vec3& position, const NavAgentParams& params);
  /// Removes the agent; its id may be reused by a later addAgent.
  void removeAgent(NavAgentId id);
  /// True for an id returned by addAgent and not removed since.
  bool contains(NavAgentId id) const;

  /// Changes speed, acceleration, radius, height and stopping distance.
  void setParams(NavAgentId id, const NavAgentParams& params);
  const NavAgentParams& params(NavAgentId id) const;

  /// Sends the agent toward `target`. A target close to the current one slides the path's end;
  /// others plan a new path. False when the target or agent is off the mesh (the path is kept).
  bool setDestination(NavAgentId id, const glm::vec3& target);
  /// The destination last accepted, as given.
  std::optional<glm::vec3> destination(NavAgentId id) const;
  /// Drops the destination and path; the agent slows to a stop.
  void resetPath(NavAgentId id);
  /// A stopped agent slows to a standstill and keeps its path; resuming walks it on.
  void setStopped(NavAgentId id, bool stopped);
  bool isStopped(NavAgentId id) const;
  /// Moves the agent to the navmesh point nearest to `position` and plans to its destination
  /// again; false when the point is off the mesh or the agent is crossing a link.
  bool warp(NavAgentId id, const glm::vec3& position);

  /// Steps every agent by `dt` seconds.
  void update(float dt);

  glm::vec3 position(NavAgentId id) const;
  glm::vec3 velocity(NavAgentId id) const;
  glm::vec3 desiredVelocity(NavAgentId id) const;
  bool isOnNavMesh(NavAgentId id) const;
  NavPathStatus pathStatus(NavAgentId id) const;
  bool hasPath(NavAgentId id) const;
  bool pathPending(NavAgentId id) const;
  bool isPathStale(NavAgentId id) const;
  /// Length of the path left; 0 without a destination, infinity while it is unknown.
  float remainingDistance(NavAgentId id) const;
  /// The corners from the agent to the end of its path (for debug drawing).
  std::vector<glm::vec3> pathCorners(NavAgentId id) const;

  bool isOnOffMeshLink(NavAgentId id) const;
  /// The link the agent stands on, if it stands on one.
  std::optional<NavLinkTraversal> currentOffMeshLink(NavAgentId id) const;
  /// Ends the crossing: the agent stands at the link's far end and walks on.
  bool completeOffMeshLink(NavAgentId id);

  /// Agents that spent the last update waiting for a path.
  int waitingForPathCount() const { return waiting_; }
  dtCrowd& detour() { return *crowd_; }

 private:
  struct Slot;

  Slot* slot(NavAgentId id);
  const Slot* slot(NavAgentId id) const;
  dtCrowdAgent* agent(NavAgentId id) const;
  unsigned char targetState(NavAgentId id) const;
  bool findPoly(const glm::vec3& p, unsigned& ref, float* nearest) const;
  void applyDestination(NavAgentId id, unsigned ref, const float* pos);
  /// Plans the whole path now instead of through Detour's path queue, within a per-update
  /// budget; false when the budget is spent or no path was found.
  bool planDirectly(NavAgentId id, unsigned ref, const float* pos);
  void preStep(NavAgentId id);
  void postStep(NavAgentId id, float dt);
  void takeLink(NavAgentId id);
  void adoptCrowdLink(NavAgentId id);
  void hold(NavAgentId id);
  void release(NavAgentId id);
  void checkArrival(NavAgentId id);
  float straightPath(NavAgentId id, std::vector<glm::vec3>* corners) const;

  const NavMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
  std::vector<Slot> slots_;
  double clock_ = 0.0;
  int directPlans_ = 0;  // whole paths planned since the last update
  int waiting_ = 0;
};

}  // namespace engine
