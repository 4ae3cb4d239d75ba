#pragma once
#include "platform/core/Transform.h"

/// Adds `degrees` to the yaw of `t`, keeping its pitch and roll.
inline void addYaw(engine::Transform& t, float degrees) {
  engine::Vec3 e = t.eulerAngles();
  e.y += degrees;
  t.setEulerAngles(e);
}
