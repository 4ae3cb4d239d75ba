/*
 * Sets the height from a sine of game time around the position recorded on awake. An amplitude of
 * 50 moves it 0.5 either way; movement from elsewhere is overwritten.
 */
#include "effects/Float.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Transform.h"

void Float::reflect(engine::TypeBuilder<Float>& t) {
  t.field("amplitude", &Float::amplitude).field("frequency", &Float::frequency);
}

void Float::awake() { initialPosition = transform()->position(); }

void Float::update() {
  newY = amplitude / 100.0f * std::sin(engine::Time::time() * frequency);
  transform()->setPosition(initialPosition + engine::math::kUp * newY);
}

GF_REGISTER_COMPONENT(Float, "Float");
