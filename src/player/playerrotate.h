#pragma once
#include "platform/core/Component.h"

/// Turns the player about the vertical axis (yaw) from the look input.
class playerrotate : public engine::Component {
 public:
  static engine::Ref<playerrotate> LocalInstance;
  /// The scene's single yaw look, looked up on every read.
  static playerrotate* Instance();

  /// Accumulated yaw in degrees; the level start turns the player with it.
  float rotationX = 0.0f;

  static void reflect(engine::TypeBuilder<playerrotate>& t);
};
