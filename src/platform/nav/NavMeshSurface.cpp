/*
 * Copies the component's fields into the settings a navmesh build takes, and registers those
 * fields by name for reflection.
 */
#include "platform/nav/NavMeshSurface.h"

namespace engine {

// Values pass through unclamped. minRegionArea has no field here and keeps its NavBuildSettings
// default. A new field needs a line both here and in reflect().
NavBuildSettings NavMeshSurface::settings() const {
  NavBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  s.agentMaxClimb = agentClimb;
  s.agentMaxSlope = agentSlope;
  s.cellSize = cellSize;
  s.cellHeight = cellHeight;
  s.tileSize = tileSize;
  return s;
}

void NavMeshSurface::reflect(TypeBuilder<NavMeshSurface>& b) {
  b.field("agentRadius", &NavMeshSurface::agentRadius)
      .field("agentHeight", &NavMeshSurface::agentHeight)
      .field("agentClimb", &NavMeshSurface::agentClimb)
      .field("agentSlope", &NavMeshSurface::agentSlope)
      .field("cellSize", &NavMeshSurface::cellSize)
      .field("cellHeight", &NavMeshSurface::cellHeight)
      .field("tileSize", &NavMeshSurface::tileSize);
}

GF_REGISTER_COMPONENT(NavMeshSurface, "NavMeshSurface");

}  // namespace engine
