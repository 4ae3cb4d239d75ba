#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSprites.h"

namespace engine {

class Camera;
class DrawList2D;
class Engine;
class GlyphAtlas;
class Graphic;
class Image;
class Text;
struct ToastMessage;

/// Turns UI nodes into the renderer's 2D draw list: images (tint, sprite, fill) and text
/// (glyph atlas, size, colour, alignment, best fit, outline), then the toasts.
class UiDrawer {
 public:
  explicit UiDrawer(Engine& engine) : engine_(engine), sprites_(engine) {}

  void draw(DrawList2D& out, const std::vector<UiNode>& nodes, const Vec2& screen, const Camera* camera);
  void drawToasts(DrawList2D& out, const std::vector<ToastMessage>& toasts, const Vec2& screen, float now);

  /// The largest pixel size in [minPx, maxPx] at which `text` fits in `box` pixels; minPx
  /// when none does.
  static int fitPixelSize(GlyphAtlas& atlas, std::string_view text, const Vec2& box, int minPx, int maxPx);

 private:
  void drawImage(DrawList2D& out, const Image& image, const UiNode& node, const CanvasProjection& projection,
                 const Color& colour);
  void drawText(DrawList2D& out, const Text& text, const UiNode& node, const CanvasProjection& projection,
                const Color& colour);
  Color tintOf(const Graphic& graphic, const UiNode& node) const;

  Engine& engine_;
  UiSprites sprites_;
};

}  // namespace engine
