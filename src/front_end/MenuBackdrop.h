#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// The menu's backdrop camera: circles a point of the map slowly, looking at it.
class MenuBackdrop : public engine::Component {
 public:
  engine::Vec3 centre{0.0f};
  float radius = 45.0f;
  float height = 18.0f;
  /// Where the camera looks, above the centre.
  float lookHeight = 4.0f;
  float degreesPerSecond = 4.0f;

  static void reflect(engine::TypeBuilder<MenuBackdrop>& t);
  void lateUpdate() override;

 private:
  float angle_ = 0.0f;
};
