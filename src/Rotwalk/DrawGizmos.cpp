/*
 * Draws a zombie's current nav path and a straight line to its end as debug lines, but only while
 * the shared switch is on.
 */
#include "Rotwalk/DrawGizmos.h"

#include "platform/core/RunStatics.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/RenderModule.h"

namespace Rotwalk {

bool DrawGizmos::visible = false;
namespace {
const bool kStartsEachRun = engine::runStatic(DrawGizmos::visible, false);
}  // namespace

void DrawGizmos::DrawAIGizmos(engine::NavMeshAgent* agent) const {
  if (!visible || !agent) return;
  const std::vector<engine::Vec3> corners = agent->pathCorners();
  // Keeps corners.back() below valid; a single corner passes but gives the path loop no segment to
  // draw.
  if (corners.empty()) return;
  auto& render = engine::Engine::current().module<engine::RenderModule>();
  if (drawPathToCurrentTarget)
    for (size_t i = 1; i < corners.size(); ++i) render.drawDebugLine(corners[i - 1], corners[i], pathGizmoColor);
  if (drawLineToCurrentTarget) render.drawDebugLine(agent->transform()->position(), corners.back(), lineGizmoColor);
}

}  // namespace Rotwalk
