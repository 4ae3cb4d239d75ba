/*
 * Converts one finger's offset from a centre point into two analog axes and a handle position.
 * onPointerDown() claims the finger and fixes the centre, moveTo() scales and limits the offset,
 * and apply() passes it on. release() sends zero through the same apply(), so that lifting the
 * finger or disabling the component recentres everything.
 */
#include "platform/ui/TouchJoystick.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/ui/UiModule.h"

namespace engine {

void TouchJoystick::reflect(TypeBuilder<TouchJoystick>& t) {
  t.field("horizontalAxis", &TouchJoystick::horizontalAxis)
      .field("verticalAxis", &TouchJoystick::verticalAxis)
      .field("radius", &TouchJoystick::radius)
      .field("handle", &TouchJoystick::handle)
      .field("base", &TouchJoystick::base)
      .field("floating", &TouchJoystick::floating);
}

GF_REGISTER_COMPONENT(TouchJoystick, "TouchJoystick");

void TouchJoystick::awake() {
  source_ = gameObject()->world().engine().module<InputModule>().newTouchSource();
  // Read once, before a floating press can move the base; release() returns it here.
  if (RectTransform* b = base.get()) baseRest_ = b->anchoredPosition;
}

std::optional<Vec2> TouchJoystick::baseCentre() const {
  const GameObject* ring = base ? base->gameObject() : gameObject();
  const auto corners = UiModule::of(*this).screenCorners(*ring);
  if (!corners) return std::nullopt;
  // The mean of the four corners is the centre even when the rect is turned.
  return ((*corners)[0] + (*corners)[1] + (*corners)[2] + (*corners)[3]) * 0.25f;
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
  if (finger_) return;
  const std::optional<Vec2> centre = baseCentre();
  // Leaves the finger unclaimed, so a later press can still start the stick.
  if (!centre) return;
  finger_ = e.pointerId;
  centre_ = *centre;
  if (RectTransform* b = base.get(); b && floating) {
    // The base is at rest whenever no finger is claimed, so the offset is measured from its rest
    // centre.
    b->anchoredPosition = baseRest_ + UiModule::of(*this).screenDeltaToCanvas(*gameObject(), e.position - *centre);
    centre_ = e.position;
  }
  moveTo(e.position);
}

void TouchJoystick::onDrag(const PointerEvent& e) {
  if (finger_ == e.pointerId) moveTo(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
  if (finger_ == e.pointerId) release();
}

void TouchJoystick::moveTo(const Vec2& screenPoint) {
  if (radius <= 0.0f) return;
  // With a radius of 60, 30 units give 0.5; 120 give 2, cut to length 1 with the direction kept.
  Vec2 v = UiModule::of(*this).screenDeltaToCanvas(*gameObject(), screenPoint - centre_) / radius;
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
  if (RectTransform* b = base.get()) b->anchoredPosition = baseRest_;
}

}  // namespace engine
