/*
 * Holds the editable look of a scene as reflected fields with defaults, and converts them through
 * environment() into the values a frame carries.
 */
#pragma once
#include "platform/core/Color.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/RenderEnvironment.h"

namespace engine {

/// The scene's ambient light, fog and sky colours; the first enabled one in the scene counts.
class RenderSettings : public RenderComponent {
 public:
  Color ambientLight{0.3f, 0.3f, 0.35f, 1.0f};
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;
  Color skyTopColor{0.25f, 0.45f, 0.8f, 1.0f};
  Color skyHorizonColor{0.7f, 0.8f, 0.9f, 1.0f};
  Color skyBottomColor{0.35f, 0.33f, 0.3f, 1.0f};

  RenderSettings() : RenderComponent(Kind::RenderSettings) {}
  static void reflect(TypeBuilder<RenderSettings>& t);
  RenderEnvironment environment() const;
};

}  // namespace engine

// Off has no name in this table; environment() selects it when the fog flag is false, so the flag
// and not the mode turns fog off.
GF_ENUM_NAMES(engine::FogMode, {engine::FogMode::Linear, "Linear"}, {engine::FogMode::Exponential, "Exponential"},
              {engine::FogMode::ExponentialSquared, "ExponentialSquared"});
