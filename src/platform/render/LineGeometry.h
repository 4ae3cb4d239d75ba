#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameDesc.h"

namespace engine {

struct LineVertex {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
};

/// Turns line strips into camera-facing ribbons (two triangles per segment) and debug lines
/// into GL line pairs, on the CPU.
namespace LineGeometry {

/// Appends the ribbon triangles of `strip` as seen from `eye`; width and colour run from the
/// first point to the last along the strip's length.
void appendRibbon(const LineStrip& strip, const glm::vec3& eye, std::vector<LineVertex>& out);
/// Appends two vertices per debug line.
void appendDebug(const std::vector<DebugLine>& lines, std::vector<LineVertex>& out);

}  // namespace LineGeometry
}  // namespace engine
