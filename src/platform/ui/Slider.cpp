/*
 * Converts a number in a range into the anchors of the fill and handle rects, and a pointer
 * position back into a number. A drag runs through dragTo() and setValue() to
 * setValueWithoutNotify(), which stores the clamped value and moves the rects before the event is
 * sent. The visuals clamp again through shownValue(), because `value` can be written directly.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiModule.h"

namespace engine {

void Slider::reflect(TypeBuilder<Slider>& t) {
  t.base<Selectable>()
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .message("setValue", &Slider::setValue);
}

GF_REGISTER_COMPONENT(Slider, "Slider");

float Slider::clampValue(float v) const {
  // The limits may be given in reverse, but std::clamp needs them in order.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp; infinities of either sign also become the lower limit.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::shownValue() const { return clampValue(value); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Reversed limits work because both differences change sign: 4 on a range from 10 to 0 gives
  // 0.6.
  return std::clamp((shownValue() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValueWithoutNotify(float v) {
  value = clampValue(v);
  syncVisuals();
}

void Slider::setValue(float v) {
  const float before = value;
  setValueWithoutNotify(v);
  // Compares the value after clamping, so dragging on past an end sends nothing more.
  if (value != before) onValueChanged.invoke(value);
}

void Slider::syncVisuals() {
  const float n = normalizedValue();
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    // Starts from the full rect, so that only the slider's own axis depends on the value.
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {1.0f, 1.0f};
    if (reversed) fill->anchorMin[axis] = 1.0f - n;
    else fill->anchorMax[axis] = n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {0.0f, 0.0f};
    handle->anchorMax = {1.0f, 1.0f};
    const float at = reversed ? 1.0f - n : n;
    handle->anchorMin[axis] = at;
    handle->anchorMax[axis] = at;
  }
}

void Slider::dragTo(const Vec2& screenPoint) {
  if (!isInteractable()) return;
  auto* self = getComponent<RectTransform>();
  if (!self) return;
  const std::optional<Vec2> local = UiModule::of(*this).screenToRectFraction(*self, screenPoint);
  if (!local) return;
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  float f = std::clamp(horizontal ? local->x : local->y, 0.0f, 1.0f);
  // Undoes the mirroring that syncVisuals() applies to reversed directions.
  if (reversed) f = 1.0f - f;
  setValue(minValue + (maxValue - minValue) * f);
}

void Slider::onPointerDown(const PointerEvent& event) {
  Selectable::onPointerDown(event);
  dragTo(event.position);
}

void Slider::onDrag(const PointerEvent& event) { dragTo(event.position); }

}  // namespace engine
