/*
 * Each update adds the current "Mouse X" reading times rotationSpeed to the object's yaw, with no
 * frame time in the product.
 */
#include "effects/SimpleCameraRotation.h"

#include "effects/YawStep.h"
#include "platform/input/Input.h"

void SimpleCameraRotation::reflect(engine::TypeBuilder<SimpleCameraRotation>& t) {
  t.field("rotationSpeed", &SimpleCameraRotation::rotationSpeed);
}

void SimpleCameraRotation::update() { addYaw(*transform(), rotationSpeed * engine::Input::getAxis("Mouse X")); }

GF_REGISTER_COMPONENT(SimpleCameraRotation, "SimpleCameraRotation");
