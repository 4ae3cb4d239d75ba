/*
 * Turns the movement of one finger into deltas on two look axes, keeping no state but that
 * finger's id. The conversion is in the static look(), which TouchButton also calls for its own
 * drags.
 */
#include "platform/ui/TouchLookPad.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/ui/UiModule.h"

namespace engine {

void TouchLookPad::reflect(TypeBuilder<TouchLookPad>& t) {
  t.field("xAxis", &TouchLookPad::xAxis).field("yAxis", &TouchLookPad::yAxis).field("sensitivity", &TouchLookPad::sensitivity);
}

GF_REGISTER_COMPONENT(TouchLookPad, "TouchLookPad");

void TouchLookPad::onPointerDown(const PointerEvent& e) {
  // A second finger is ignored, and has to press again after the first lifts to take over.
  if (!finger_) finger_ = e.pointerId;
}

void TouchLookPad::onPointerUp(const PointerEvent& e) {
  if (finger_ == e.pointerId) finger_.reset();
}

void TouchLookPad::look(const Component& control, const Vec2& screenDelta, float sensitivity, const std::string& xAxis,
                        const std::string& yAxis) {
  // Works in canvas units, so 40 of them at a sensitivity of 0.1 add 4 to the axis.
  const Vec2 d = UiModule::of(control).screenDeltaToCanvas(*control.gameObject(), screenDelta) * sensitivity;
  InputModule& input = control.gameObject()->world().engine().module<InputModule>();
  input.addDelta(xAxis, d.x);
  input.addDelta(yAxis, d.y);
}

void TouchLookPad::onDrag(const PointerEvent& e) {
  if (finger_ == e.pointerId) look(*this, e.delta, sensitivity, xAxis, yAxis);
}

}  // namespace engine
