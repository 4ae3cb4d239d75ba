#pragma once
#include <glm/glm.hpp>

namespace engine {

enum class FogMode : uint8_t { Off, Linear, Exponential, ExponentialSquared };

struct FogSettings {
  FogMode mode = FogMode::Off;
  glm::vec4 colour{0.5f, 0.5f, 0.5f, 1.0f};
  float start = 0.0f;
  float end = 300.0f;
  float density = 0.01f;
};

/// Scene-wide lighting and background: ambient light, fog and the sky gradient that cameras
/// clearing to the sky draw behind everything.
struct RenderEnvironment {
  glm::vec3 ambient{0.3f, 0.3f, 0.35f};
  FogSettings fog;
  glm::vec4 skyTop{0.25f, 0.45f, 0.8f, 1.0f};
  glm::vec4 skyHorizon{0.7f, 0.8f, 0.9f, 1.0f};
  glm::vec4 skyBottom{0.35f, 0.33f, 0.3f, 1.0f};
};

}  // namespace engine
