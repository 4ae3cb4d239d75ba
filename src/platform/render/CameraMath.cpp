/*
 * Converts between world, view, clip and screen space for a left-handed perspective camera. Both
 * directions strip scale through rigid() and apply the same limits to field of view, aspect and
 * near plane, so a point projected to the screen and a ray cast back through it agree.
 */
#include "platform/render/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::CameraMath {

namespace {
// Rigid part of a world matrix: normalised axes and the translation.
glm::mat4 rigid(const glm::mat4& m) {
  glm::mat4 r(1.0f);
  for (int i = 0; i < 3; ++i) {
    glm::vec3 axis(m[i]);
    float len = glm::length(axis);
    // An axis scaled to nothing falls back to the identity axis, which avoids dividing by zero.
    r[i] = glm::vec4(len > 1e-8f ? axis / len : glm::vec3(i == 0, i == 1, i == 2), 0.0f);
  }
  r[3] = m[3];
  return r;
}

// Zero, negative and NaN aspects all fail the comparison and give 1.
float safeAspect(float a) { return a > 1e-6f ? a : 1.0f; }
}  // namespace

glm::mat4 view(const glm::mat4& cameraWorld) { return glm::inverse(rigid(cameraWorld)); }

glm::mat4 projection(const Projection& p) {
  float fov = glm::radians(std::clamp(p.fovY, 0.01f, 179.0f));
  float nearClip = std::max(p.nearClip, 1e-4f);
  // Far stays beyond near, because the projection divides by their difference.
  float farClip = std::max(p.farClip, nearClip * 1.001f);
  // Left-handed: the view looks down +z, which is already GL's into-the-screen direction.
  return glm::perspectiveLH_NO(fov, safeAspect(p.aspect), nearClip, farClip);
}

glm::vec3 worldToScreen(const glm::mat4& cameraWorld, const Projection& p, const glm::vec2& screenSize,
                        const glm::vec3& world) {
  glm::vec4 v = view(cameraWorld) * glm::vec4(world, 1.0f);
  glm::vec4 clip = projection(p) * v;
  // w equals the view depth here; near zero it is replaced to keep the division finite. Behind the
  // camera it is negative, which mirrors x and y, so callers need z to tell.
  float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  glm::vec2 ndc = glm::vec2(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, v.z};
}

Ray screenPointToRay(const glm::mat4& cameraWorld, const Projection& p, const glm::vec2& screenSize,
                     const glm::vec2& screen) {
  glm::vec2 ndc(screen.x / std::max(screenSize.x, 1.0f) * 2.0f - 1.0f,
                screen.y / std::max(screenSize.y, 1.0f) * 2.0f - 1.0f);
  float t = std::tan(glm::radians(std::clamp(p.fovY, 0.01f, 179.0f)) * 0.5f);
  // A point on the plane one unit ahead: with a 90 degree fov and aspect 2, the middle of the
  // right edge gives (2, 0, 1).
  glm::vec3 local(ndc.x * t * safeAspect(p.aspect), ndc.y * t, 1.0f);
  glm::mat4 r = rigid(cameraWorld);
  Ray ray;
  // Scaling by the near distance starts the ray on the near plane, not at the eye.
  ray.origin = glm::vec3(r[3]) + glm::mat3(r) * (local * std::max(p.nearClip, 1e-4f));
  ray.direction = glm::normalize(glm::mat3(r) * local);
  return ray;
}

float horizontalFov(float fovY, float aspect) {
  // The aspect scales the tangent, not the angle: 90 degrees at aspect 2 gives about 126.9, not
  // 180.
  float t = std::tan(glm::radians(fovY) * 0.5f) * safeAspect(aspect);
  return glm::degrees(2.0f * std::atan(t));
}

}  // namespace engine::CameraMath
