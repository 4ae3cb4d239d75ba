/*
 * Sizes a rect from its anchors and finds the rect it sits in.
 */
#include "platform/ui/RectTransform.h"

namespace engine {

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

GF_REGISTER_COMPONENT(RectTransform, "RectTransform");

// Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave sizeDelta
// alone as the size.
Vec2 RectTransform::sizeIn(const Vec2& parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }

void RectTransform::fillParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
}

// Looks at the immediate parent only, so a plain object in between gives null.
RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->getComponent<RectTransform>() : nullptr;
}

}  // namespace engine
