/*
 * Builds line vertices on the CPU, appending to the caller's list without clearing it, so several
 * strips can share one buffer.
 */
#include "platform/render/LineGeometry.h"

namespace engine::LineGeometry {

namespace {
glm::vec3 side(const glm::vec3& a, const glm::vec3& b, const glm::vec3& eye) {
  glm::vec3 along = b - a;
  glm::vec3 s = glm::cross(along, eye - a);
  float len = glm::length(s);
  // A segment pointing at the eye has no usable cross product, so the up axis stands in; a
  // vertical one fails that too and gets the x axis.
  if (len < 1e-8f) s = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f)), len = glm::length(s);
  return len < 1e-8f ? glm::vec3(1.0f, 0.0f, 0.0f) : s / len;
}
}  // namespace

void appendRibbon(const LineStrip& strip, const glm::vec3& eye, std::vector<LineVertex>& out) {
  const auto& p = strip.points;
  if (p.size() < 2) return;
  float total = 0.0f;
  // The full length is needed first, since blending follows distance and not point count: points
  // at 0, 1 and 4 get t = 0, 0.25 and 1.
  for (size_t i = 1; i < p.size(); ++i) total += glm::length(p[i] - p[i - 1]);
  float run = 0.0f;
  for (size_t i = 1; i < p.size(); ++i) {
    float seg = glm::length(p[i] - p[i - 1]);
    // Repeated points have no direction to widen across, so they add no triangles.
    if (seg < 1e-8f) continue;
    float t0 = total > 0.0f ? run / total : 0.0f;
    run += seg;
    float t1 = total > 0.0f ? run / total : 1.0f;
    glm::vec3 s = side(p[i - 1], p[i], eye);
    float w0 = 0.5f * glm::mix(strip.startWidth, strip.endWidth, t0);
    float w1 = 0.5f * glm::mix(strip.startWidth, strip.endWidth, t1);
    glm::vec4 c0 = glm::mix(strip.startColour, strip.endColour, t0);
    glm::vec4 c1 = glm::mix(strip.startColour, strip.endColour, t1);
    LineVertex a{p[i - 1] - s * w0, c0}, b{p[i - 1] + s * w0, c0};
    LineVertex c{p[i] + s * w1, c1}, d{p[i] - s * w1, c1};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
}

void appendDebug(const std::vector<DebugLine>& lines, std::vector<LineVertex>& out) {
  for (const auto& l : lines) {
    out.push_back({l.from, l.colour});
    out.push_back({l.to, l.colour});
  }
}

}  // namespace engine::LineGeometry
