#pragma once
#include <string_view>
#include <unordered_map>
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
class GameObject;
class Image;
class Selectable;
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

  /// The keyboard/pad focus: a rounded frame around the drawable-pixel box [lo, hi]; `unit` is
  /// pixels per canvas unit.
  void drawFocusFrame(DrawList2D& out, const Vec2& lo, const Vec2& hi, float unit);

 private:
  struct DrawContext {
    const CanvasProjection& projection;
    Vec2 shift;                  // where a panel transition has the drawing stand, canvas units
    const Selectable* control;   // the control tinting this graphic, if any
  };
  /// What the panel transitions above a node do to its drawing.
  struct Reveal {
    float alpha = 1.0f;
    Vec2 shift{0.0f};
  };

  void drawImage(DrawList2D& out, const Image& image, const UiNode& node, const DrawContext& context,
                 const Color& colour);
  void drawText(DrawList2D& out, const Text& text, const UiNode& node, const DrawContext& context,
                const Color& colour);
  static const Selectable* controlOf(const Graphic& graphic, const UiNode& node);
  static Color tintOf(const Graphic& graphic, const Selectable* control);
  /// Parents come before children in the node list, so each node builds on its parent's.
  Reveal revealOf(const UiNode& node, float now);

  Engine& engine_;
  UiSprites sprites_;
  std::unordered_map<const GameObject*, Reveal> reveals_;
};

}  // namespace engine
