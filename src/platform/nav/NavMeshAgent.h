#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/OffMeshLink.h"

namespace engine {

class NavigationModule;

/// The link an agent stands on: entry and exit points on the mesh and the object declaring it.
struct OffMeshLinkData {
  bool valid = false;
  Vec3 startPos{0.0f};
  Vec3 endPos{0.0f};
  Ref<OffMeshLink> offMeshLink;
};

/// Moves its object over the navmesh as a crowd agent. The navigation step of the frame moves
/// the transform (the navmesh point raised by baseOffset) and turns it toward its motion at
/// angularSpeed. Settings may be changed at any time; they reach the crowd at the next step.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  ///< degrees per second
  float stoppingDistance = 0.0f;
  float baseOffset = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  bool autoTraverseOffMeshLink = false;
  /// Cheaper, rougher steering around other agents (for agents far from the camera).
  bool coarseAvoidance = false;

  /// Sends the agent to `target`; false when the target or the agent is off the mesh.
  bool setDestination(const Vec3& target);
  /// The destination last accepted (the agent's own position when it has none).
  Vec3 destination() const;
  /// Drops the destination; the agent slows to a stop.
  void resetPath();
  bool isStopped() const { return stopped_; }
  /// A stopped agent slows to a standstill and keeps its path.
  void setIsStopped(bool stopped);

  /// Moves the agent to the navmesh point nearest `position`; false when there is none.
  bool warp(const Vec3& position);

  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  NavPathStatus pathStatus() const;
  bool isPathStale() const;
  bool isOnNavMesh() const;
  Vec3 velocity() const;
  Vec3 desiredVelocity() const;

  bool isOnOffMeshLink() const;
  OffMeshLinkData currentOffMeshLinkData() const;
  /// Ends the crossing of the current link; the agent walks on from its far end.
  void completeOffMeshLink();

  /// The path from the agent to its end as a polyline, for debug lines.
  std::vector<Vec3> pathCorners() const;

  /// The agent's index in the module's crowd; -1 while it is not on one.
  NavAgentId crowdId() const { return crowd_ ? id_ : -1; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<NavMeshAgent>& b);

 private:
  friend class NavigationModule;

  NavAgentParams params() const;
  /// Joins `crowd` at the transform's position and replays a destination given before.
  void place(NavCrowd* crowd);
  void beforeStep();
  void afterStep(float dt);

  NavigationModule* module_ = nullptr;
  NavCrowd* crowd_ = nullptr;
  NavAgentId id_ = -1;
  NavAgentParams pushed_;
  bool stopped_ = false;
  std::optional<Vec3> pendingDestination_;
};

}  // namespace engine
