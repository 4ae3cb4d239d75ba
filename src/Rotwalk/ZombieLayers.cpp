/*
 * Looks the zombie layers up by name on each call, with no caching here, and assigns one to an
 * object only when both the object and the layer exist.
 */
#include "Rotwalk/ZombieLayers.h"

#include "platform/core/GameObject.h"
#include "platform/core/Project.h"

namespace Rotwalk::ZombieLayers {

namespace {
int named(const char* name) { return engine::LayerMask::nameToLayer(name); }
}  // namespace

int destination() { return named("Destination"); }
int awarenessTrigger() { return named("AwarenessTrigger"); }
int food() { return named("Food"); }
int sensor() { return named("ZombieSensor"); }

void put(engine::GameObject* object, int layer) {
  if (object && layer >= 0) object->setLayer(layer);
}

}  // namespace Rotwalk::ZombieLayers
