#pragma once
#include "platform/core/Component.h"

/// Turns its object about its own axes, degrees per second per axis.
class tazo_rotate : public engine::Component {
 public:
  float rotate_x = 0.0f, rotate_y = 0.0f, rotate_z = 0.0f;

  static void reflect(engine::TypeBuilder<tazo_rotate>& t);
  void update() override;
};
