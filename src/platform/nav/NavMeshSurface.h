#pragma once
#include "platform/core/Component.h"
#include "platform/nav/NavTypes.h"

namespace engine {

/// Scene setting of the navmesh build: the agent size it is carved for and its voxel detail.
/// One per scene; without it the defaults of NavBuildSettings apply.
class NavMeshSurface : public Component {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  float tileSize = 32.0f;

  /// The build settings these fields describe.
  NavBuildSettings settings() const;

  static void reflect(TypeBuilder<NavMeshSurface>& b);
};

}  // namespace engine
