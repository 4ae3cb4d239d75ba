#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace Skirmark {

/// While enabled, marks its soldier at the edge of the screen with an arrow pointing towards it
/// when the soldier is outside the main camera's view.
class OffScreenIndicator : public engine::Component {
 public:
  engine::Color color{1.0f, 0.25f, 0.15f, 0.9f};
  /// Length of the arrow, pixels.
  float size = 28.0f;
  /// Distance of the marker from the screen edge, pixels.
  float margin = 36.0f;

  /// Where the marker goes on a screen of `screen` pixels (top-left origin) for a soldier seen
  /// at `screenPoint` (pixels from the bottom-left, z distance in front); false when the soldier
  /// is on screen and needs no marker.
  static bool markerPosition(const engine::Vec3& screenPoint, const engine::Vec2& screen, float margin,
                             engine::Vec2& out);

  /// The arrow at `at` pointing along `direction` (screen pixels, y down), as a dart: tip, right
  /// wing, notch, left wing, in the order a four-corner quad takes them.
  static void arrowCorners(const engine::Vec2& at, const engine::Vec2& direction, float size, engine::Vec2 (&out)[4]);

  static void reflect(engine::TypeBuilder<OffScreenIndicator>& t);
  void onEnable() override;
  void onDisable() override;

 private:
  int drawer_ = -1;
};

}  // namespace Skirmark
