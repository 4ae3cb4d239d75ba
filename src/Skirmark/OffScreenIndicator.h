#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace Skirmark {

/// While enabled, marks its soldier at the edge of the screen when the soldier is outside the
/// main camera's view.
class OffScreenIndicator : public engine::Component {
 public:
  engine::Color color{1.0f, 0.25f, 0.15f, 0.9f};
  /// Side of the marker, pixels.
  float size = 22.0f;
  /// Distance of the marker from the screen edge, pixels.
  float margin = 36.0f;

  /// Where the marker goes on a screen of `screen` pixels (top-left origin) for a soldier seen
  /// at `screenPoint` (pixels from the bottom-left, z distance in front); false when the soldier
  /// is on screen and needs no marker.
  static bool markerPosition(const engine::Vec3& screenPoint, const engine::Vec2& screen, float margin,
                             engine::Vec2& out);

  static void reflect(engine::TypeBuilder<OffScreenIndicator>& t);
  void onEnable() override;
  void onDisable() override;

 private:
  int drawer_ = -1;
};

}  // namespace Skirmark
