#pragma once
#include "platform/core/Color.h"
#include "platform/core/FieldTraits.h"

namespace engine {
class NavMeshAgent;
}

namespace Rotwalk {

/// Debug overlay of a zombie's path; it only draws in development builds and never changes play.
struct DrawGizmos {
  bool drawPathToCurrentTarget = true;
  engine::Color pathGizmoColor{0, 1, 1, 1};
  bool drawLineToCurrentTarget = true;
  engine::Color lineGizmoColor{0, 1, 0, 1};

  /// Development switch: the overlay stays off in play.
  static bool visible;

  /// Lines along the agent's path and to its end, when the overlay is on.
  void DrawAIGizmos(engine::NavMeshAgent* agent) const;

  static void reflect(engine::RecordBuilder<DrawGizmos>& b) {
    b.field("drawPathToCurrentTarget", &DrawGizmos::drawPathToCurrentTarget)
        .field("pathGizmoColor", &DrawGizmos::pathGizmoColor)
        .field("drawLineToCurrentTarget", &DrawGizmos::drawLineToCurrentTarget)
        .field("lineGizmoColor", &DrawGizmos::lineGizmoColor);
  }
};

}  // namespace Rotwalk
