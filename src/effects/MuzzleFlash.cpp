/*
 * Shows the muzzle object for a few frames per shot. flash() randomises roll, size and brightness,
 * sets the frame to hide at and activates the object; update() deactivates it when that frame
 * comes.
 */
#include "effects/MuzzleFlash.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/render/Light.h"
#include "platform/render/RenderModule.h"

using namespace engine;

void MuzzleFlash::reflect(TypeBuilder<MuzzleFlash>& t) {
  t.field("framesMin", &MuzzleFlash::framesMin)
      .range(1, 10)
      .field("framesMax", &MuzzleFlash::framesMax)
      .range(1, 10)
      .field("scaleMin", &MuzzleFlash::scaleMin)
      .field("scaleMax", &MuzzleFlash::scaleMax);
}

void MuzzleFlash::prepare() {
  if (prepared_) return;
  prepared_ = true;
  // Scale and intensity are read once, before the first flash alters them; otherwise the random
  // factors would pile up shot after shot.
  baseScale_ = transform()->localScale();
  light_.reset(gameObject()->getComponentInChildren<Light>(true));
  if (light_) baseIntensity_ = light_->intensity;
  rng_.seed(RenderModule::current().nextParticleSeed());
}

void MuzzleFlash::flash() {
  prepare();
  transform()->setLocalEulerAngles({0.0f, 0.0f, rng_.range(0.0f, 360.0f)});
  transform()->setLocalScale(baseScale_ * rng_.range(scaleMin, std::max(scaleMin, scaleMax)));
  if (light_) light_->intensity = baseIntensity_ * rng_.range(0.8f, 1.2f);
  // The upper bound is exclusive, hence the + 1: limits 1 and 2 give one or two frames.
  const int frames = rng_.range(framesMin, std::max(framesMin, framesMax) + 1);
  hideAtFrame_ = Time::frameCount() + std::max(frames, 1);
  gameObject()->setActive(true);
}

void MuzzleFlash::update() {
  if (Time::frameCount() >= hideAtFrame_) gameObject()->setActive(false);
}

GF_REGISTER_COMPONENT(MuzzleFlash, "MuzzleFlash");
