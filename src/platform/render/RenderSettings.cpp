/*
 * Exposes the scene's light, fog and sky fields to reflection by name and turns them into the
 * plain RenderEnvironment that the renderer reads from a frame.
 */
#include "platform/render/RenderSettings.h"

namespace engine {

GF_REGISTER_COMPONENT(RenderSettings, "RenderSettings");

void RenderSettings::reflect(TypeBuilder<RenderSettings>& t) {
  t.field("ambientLight", &RenderSettings::ambientLight)
      .field("fog", &RenderSettings::fog)
      .field("fogMode", &RenderSettings::fogMode)
      .field("fogColor", &RenderSettings::fogColor)
      .field("fogStartDistance", &RenderSettings::fogStartDistance)
      .field("fogEndDistance", &RenderSettings::fogEndDistance)
      .field("fogDensity", &RenderSettings::fogDensity)
      .field("skyTopColor", &RenderSettings::skyTopColor)
      .field("skyHorizonColor", &RenderSettings::skyHorizonColor)
      .field("skyBottomColor", &RenderSettings::skyBottomColor);
}

RenderEnvironment RenderSettings::environment() const {
  RenderEnvironment e;
  e.ambient = Vec3(ambientLight.r, ambientLight.g, ambientLight.b);
  // The fog switch wins over the chosen mode: with fog false the mode becomes Off, while the
  // distances and density below are still copied and simply ride along.
  e.fog.mode = fog ? fogMode : FogMode::Off;
  e.fog.colour = fogColor.vec();
  e.fog.start = fogStartDistance;
  e.fog.end = fogEndDistance;
  e.fog.density = fogDensity;
  e.skyTop = skyTopColor.vec();
  e.skyHorizon = skyHorizonColor.vec();
  e.skyBottom = skyBottomColor.vec();
  return e;
}

}  // namespace engine
