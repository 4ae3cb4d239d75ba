#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a UI tree. A screen-space canvas covers the screen and is drawn over the 3D
/// view in ascending sortOrder; it is laid out at `referenceResolution` and scaled to the
/// screen, matching width (0) or height (1) or a blend, or (`fitReference`) at the largest scale
/// that keeps the whole reference area on screen, so a layout made for it fits any aspect ratio
/// and the extra room goes to the sides or to the top and bottom. A world-space canvas sits at its
/// object's pose in the scene, one canvas unit being one unit of its Transform.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortOrder = 0;
  bool scaleWithScreenSize = true;  // false: one canvas unit is one pixel
  Vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  bool fitReference = false;

  static void reflect(TypeBuilder<Canvas>& t);

  /// Pixels per canvas unit on a screen of `screen` pixels (screen space only).
  float scaleFactor(const Vec2& screen) const;
  /// Size of the canvas root rect in canvas units on that screen.
  Vec2 canvasSize(const Vec2& screen) const;
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine

GF_ENUM_NAMES(engine::RenderMode, {engine::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
              {engine::RenderMode::WorldSpace, "WorldSpace"});
