#include "platform/ui/TouchJoystick.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/ui/UiModule.h"

namespace engine {

void TouchJoystick::reflect(TypeBuilder<TouchJoystick>& t) {
  t.field("horizontalAxis", &TouchJoystick::horizontalAxis)
      .field("verticalAxis", &TouchJoystick::verticalAxis)
      .field("radius", &TouchJoystick::radius)
      .field("handle", &TouchJoystick::handle);
}

GF_REGISTER_COMPONENT(TouchJoystick, "TouchJoystick");

void TouchJoystick::awake() { source_ = gameObject()->world().engine().module<InputModule>().newTouchSource(); }

void TouchJoystick::onPointerDown(const PointerEvent& e) {
  if (finger_) return;
  finger_ = e.pointerId;
  moveTo(e.position);
}

void TouchJoystick::onDrag(const PointerEvent& e) {
  if (finger_ == e.pointerId) moveTo(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
  if (finger_ == e.pointerId) release();
}

void TouchJoystick::moveTo(const Vec2& screenPoint) {
  UiModule& ui = UiModule::of(*this);
  const auto corners = ui.screenCorners(*gameObject());
  if (!corners || radius <= 0.0f) return;
  const Vec2 centre = ((*corners)[0] + (*corners)[1] + (*corners)[2] + (*corners)[3]) * 0.25f;
  Vec2 v = ui.screenDeltaToCanvas(*gameObject(), screenPoint - centre) / radius;
  const float len = glm::length(v);
  if (len > 1.0f) v /= len;
  apply(v);
}

void TouchJoystick::apply(const Vec2& v) {
  value_ = v;
  InputModule& input = gameObject()->world().engine().module<InputModule>();
  input.setAnalog(horizontalAxis, source_, v.x);
  input.setAnalog(verticalAxis, source_, v.y);
  if (RectTransform* h = handle.get()) h->anchoredPosition = v * radius;
}

void TouchJoystick::release() {
  finger_.reset();
  apply(Vec2(0.0f));
}

}  // namespace engine
