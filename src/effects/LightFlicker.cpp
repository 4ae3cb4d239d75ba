/*
 * Eases the light's intensity from lastIntensity to targetIntensity in fixed steps, then draws a
 * new target. It does nothing on an object without a light.
 */
#include "effects/LightFlicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"

void LightFlicker::reflect(engine::TypeBuilder<LightFlicker>& t) {
  t.field("MinLightIntensity", &LightFlicker::MinLightIntensity)
      .field("MaxLightIntensity", &LightFlicker::MaxLightIntensity)
      .field("AccelerateTime", &LightFlicker::AccelerateTime)
      .field("targetIntensity", &LightFlicker::targetIntensity)
      .field("lastIntensity", &LightFlicker::lastIntensity)
      .field("timePassed", &LightFlicker::timePassed);
}

void LightFlicker::awake() {
  light.reset(getComponent<engine::Light>());
  if (!light) return;
  // Starting from the lamp's present brightness avoids a jump; it replaces any loaded
  // lastIntensity.
  lastIntensity = light->intensity;
  fixedUpdate();
}

void LightFlicker::fixedUpdate() {
  if (!light) return;
  timePassed += engine::Time::deltaTime();
  // An AccelerateTime of zero or less goes straight to the target instead of dividing by it.
  const float eased = AccelerateTime > 0.0f ? std::clamp(timePassed / AccelerateTime, 0.0f, 1.0f) : 1.0f;
  light->intensity = lastIntensity + eased * (targetIntensity - lastIntensity);
  if (std::abs(light->intensity - targetIntensity) <= 0.0001f) {
    // The reached brightness becomes the next start, so consecutive eases join up.
    lastIntensity = light->intensity;
    targetIntensity = engine::Random::range(MinLightIntensity, MaxLightIntensity);
    timePassed = 0.0f;
  }
}

GF_REGISTER_COMPONENT(LightFlicker, "LightFlicker");
