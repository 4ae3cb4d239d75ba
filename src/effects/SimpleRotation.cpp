/*
 * Adds rotationSpeed to the yaw on each update, so 3 degrees at 60 frames make 180 a second.
 */
#include "effects/SimpleRotation.h"

#include "effects/YawStep.h"

void SimpleRotation::reflect(engine::TypeBuilder<SimpleRotation>& t) {
  t.field("rotationSpeed", &SimpleRotation::rotationSpeed);
}

void SimpleRotation::update() { addYaw(*transform(), rotationSpeed); }

GF_REGISTER_COMPONENT(SimpleRotation, "SimpleRotation");
