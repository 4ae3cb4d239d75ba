/*
 * Keeps an on/off state and the active state of a linked object in step; clicks and setIsOn() both
 * go through setIsOnWithoutNotify() before the event is sent.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::reflect(TypeBuilder<Toggle>& t) {
  t.base<Selectable>()
      .field("isOn", &Toggle::isOn)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged)
      .message("setIsOn", &Toggle::setIsOn);
}

GF_REGISTER_COMPONENT(Toggle, "Toggle");

void Toggle::showState() {
  if (GameObject* g = graphic.get()) g->setActive(isOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn = on;
  showState();
}

void Toggle::setIsOn(bool on) {
  // Must be compared before the next call overwrites isOn.
  const bool changed = on != isOn;
  setIsOnWithoutNotify(on);
  if (changed) onValueChanged.invoke(isOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (isInteractable()) setIsOn(!isOn);
}

}  // namespace engine
