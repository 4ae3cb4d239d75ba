/*
 * Turns the object in its own space by the three rates times frame time, so the speed does not
 * depend on the frame rate.
 */
#include "effects/tazo_rotate.h"

#include "platform/core/Clock.h"
#include "platform/core/Transform.h"

void tazo_rotate::reflect(engine::TypeBuilder<tazo_rotate>& t) {
  t.field("rotate_x", &tazo_rotate::rotate_x).field("rotate_y", &tazo_rotate::rotate_y).field("rotate_z", &tazo_rotate::rotate_z);
}

void tazo_rotate::update() {
  transform()->rotate(engine::Vec3(rotate_x, rotate_y, rotate_z) * engine::Time::deltaTime(), engine::Space::Self);
}

GF_REGISTER_COMPONENT(tazo_rotate, "tazo_rotate");
