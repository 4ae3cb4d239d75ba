#pragma once
#include <glm/glm.hpp>

namespace engine {

/// Projection parameters of a perspective camera; `fovY` is the vertical field of view in
/// degrees.
struct Projection {
  float fovY = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float aspect = 16.0f / 9.0f;
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// Camera maths in the engine's left-handed frame (x right, y up, z forward); the result is
/// GL clip space, so nothing outside the renderer needs to know GL's conventions.
namespace CameraMath {

/// World-to-view matrix of a camera placed by `cameraWorld` (rotation and translation; any
/// scale is ignored).
glm::mat4 view(const glm::mat4& cameraWorld);
/// View-to-clip matrix; depth maps to [-1, 1] between the near and far planes.
glm::mat4 projection(const Projection& p);
/// Screen point of a world point: x, y in pixels from the bottom-left corner, z the distance
/// in front of the camera (negative behind it).
glm::vec3 worldToScreen(const glm::mat4& cameraWorld, const Projection& p, const glm::vec2& screenSize,
                        const glm::vec3& world);
/// Ray from the camera through a screen point (pixels from the bottom-left corner).
Ray screenPointToRay(const glm::mat4& cameraWorld, const Projection& p, const glm::vec2& screenSize,
                     const glm::vec2& screen);
/// Horizontal field of view in degrees for a vertical one at the given aspect.
float horizontalFov(float fovY, float aspect);

}  // namespace CameraMath
}  // namespace engine
