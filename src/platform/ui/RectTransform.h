#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// The rectangle of a UI object inside its parent's rectangle, in canvas units with y up.
/// Position comes from the anchors, pivot and anchoredPosition; rotation (about the screen
/// normal) and scale come from the object's Transform, so gameplay rotates a UI rect like
/// any other object.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rect
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};      // fraction of this rect that sits at the anchored position
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span

  static void reflect(TypeBuilder<RectTransform>& t);

  /// Size in canvas units inside a parent rect of `parentSize`.
  Vec2 sizeIn(const Vec2& parentSize) const;
  /// Stretches the rect over its whole parent (anchors 0..1, no size delta, no offset).
  void fillParent();
  /// The RectTransform of the parent object, or null at a canvas root.
  RectTransform* parentRect() const;
};

}  // namespace engine
