/*
 * Exposes a light's settings to reflection by name and packs them, with its object's position and
 * forward axis, into a LightDesc.
 */
#include "platform/render/Light.h"

namespace engine {

GF_REGISTER_COMPONENT(Light, "Light");

void Light::reflect(TypeBuilder<Light>& t) {
  t.field("type", &Light::type).field("color", &Light::color).field("intensity", &Light::intensity).field("range", &Light::range);
}

LightDesc Light::desc() const {
  LightDesc d;
  d.kind = type;
  d.position = transform()->position();
  d.direction = transform()->forward();
  // Only the colour's rgb is passed on; alpha is dropped.
  d.colour = Vec3(color.r, color.g, color.b);
  d.intensity = intensity;
  d.range = range;
  return d;
}

}  // namespace engine
