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
  if (!finger_) finger_ = e.pointerId;
}

void TouchLookPad::onPointerUp(const PointerEvent& e) {
  if (finger_ == e.pointerId) finger_.reset();
}

void TouchLookPad::onDrag(const PointerEvent& e) {
  if (finger_ != e.pointerId) return;
  const Vec2 d = UiModule::of(*this).screenDeltaToCanvas(*gameObject(), e.delta) * sensitivity;
  InputModule& input = gameObject()->world().engine().module<InputModule>();
  input.addDelta(xAxis, d.x);
  input.addDelta(yAxis, d.y);
}

}  // namespace engine
