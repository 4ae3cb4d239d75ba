/*
 * Drives the light's intensity from smooth noise over game time, looking the light up on each
 * update, so one added later works too.
 */
#include "effects/NoiseLightflicker.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"

void Lightflicker::reflect(engine::TypeBuilder<Lightflicker>& t) {
  t.field("minFlickerIntensity", &Lightflicker::minFlickerIntensity)
      .field("maxFlickerIntensity", &Lightflicker::maxFlickerIntensity)
      .field("randomintensity", &Lightflicker::randomintensity);
}

// Each lamp gets its own place in the noise, so lamps do not flicker in step.
void Lightflicker::awake() { randomintensity = engine::Random::range(0.0f, 6.0f); }

void Lightflicker::update() {
  auto* light = getComponent<engine::Light>();
  if (!light) return;
  // Perlin noise can stray slightly outside 0 to 1; the clamp keeps the intensity between the two
  // limits.
  const float n = std::clamp(engine::math::perlinNoise(randomintensity, engine::Time::time()), 0.0f, 1.0f);
  light->intensity = minFlickerIntensity + n * (maxFlickerIntensity - minFlickerIntensity);
}

GF_REGISTER_COMPONENT(Lightflicker, "Lightflicker");
