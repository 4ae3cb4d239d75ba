/*
 * Turns finger presses into the held state of a named input button. The set of finger ids decides
 * it: a press switches the button on and the last release switches it off. Both use the source id
 * fetched in awake(), which therefore has to run first.
 */
#include "platform/ui/TouchButton.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/ui/TouchLookPad.h"

namespace engine {

void TouchButton::reflect(TypeBuilder<TouchButton>& t) {
  t.field("button", &TouchButton::button)
      .field("dragLooks", &TouchButton::dragLooks)
      .field("lookSensitivity", &TouchButton::lookSensitivity);
}

GF_REGISTER_COMPONENT(TouchButton, "TouchButton");

void TouchButton::awake() { source_ = gameObject()->world().engine().module<InputModule>().newTouchSource(); }

void TouchButton::onDisable() {
  // Hidden while pressed (a panel swap): the finger's release will never reach us.
  if (fingers_.empty()) return;
  fingers_.clear();
  gameObject()->world().engine().module<InputModule>().setHeld(button, source_, false);
}

void TouchButton::onPointerDown(const PointerEvent& e) {
  fingers_.insert(e.pointerId);
  gameObject()->world().engine().module<InputModule>().setHeld(button, source_, true);
}

void TouchButton::onPointerUp(const PointerEvent& e) {
  // A finger not in the set is ignored, and with two fingers down the first release leaves the
  // button held.
  if (!fingers_.erase(e.pointerId) || !fingers_.empty()) return;
  gameObject()->world().engine().module<InputModule>().setHeld(button, source_, false);
}

void TouchButton::onDrag(const PointerEvent& e) {
  if (dragLooks && fingers_.count(e.pointerId)) TouchLookPad::look(*this, e.delta, lookSensitivity, "Mouse X", "Mouse Y");
}

}  // namespace engine
