#pragma once
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue set by dragging along the slider's rect. `fillRect`
/// (stretched from the start to the value) and `handleRect` (placed at the value) follow the
/// value. Writing `value` directly changes it silently; setValue() and dragging call
/// onValueChanged with the new value (a float) when it changes.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent onValueChanged;

  static void reflect(TypeBuilder<Slider>& t);

  /// Clamps (and rounds with wholeNumbers) and, when the value changes, calls onValueChanged.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  /// The value clamped into range, as the slider shows it.
  float shownValue() const;
  /// shownValue() as a fraction 0..1 of the range.
  float normalizedValue() const;
  /// Moves the fill and handle rects to the shown value.
  void syncVisuals();

  void awake() override { syncVisuals(); }
  void lateUpdate() override { syncVisuals(); }
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  float clampValue(float v) const;
  void dragTo(const Vec2& screenPoint);
};

}  // namespace engine

GF_ENUM_NAMES(engine::SliderDirection, {engine::SliderDirection::LeftToRight, "LeftToRight"},
              {engine::SliderDirection::RightToLeft, "RightToLeft"},
              {engine::SliderDirection::BottomToTop, "BottomToTop"},
              {engine::SliderDirection::TopToBottom, "TopToBottom"});
