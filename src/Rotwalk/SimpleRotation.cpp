/*
 * Turns the object by the same step in every update, whatever the frame time.
 */
#include "Rotwalk/SimpleRotation.h"

#include "platform/core/Transform.h"

namespace Rotwalk {

void SimpleRotation::update() { transform()->rotate(engine::math::kUp, rotationSpeed); }

GF_REGISTER_COMPONENT(SimpleRotation, "Rotwalk.SimpleRotation");

}  // namespace Rotwalk
