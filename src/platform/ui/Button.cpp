/*
 * Runs onClick for a pointer click or for click() from code, in both cases only while
 * isInteractable() holds.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiModule.h"

namespace engine {

void Button::reflect(TypeBuilder<Button>& t) {
  t.base<Selectable>().field("onClick", &Button::onClick).message("click", &Button::click);
}

GF_REGISTER_COMPONENT(Button, "Button");

void Button::onPointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  onClick.invoke();
}

bool Button::click() {
  // Tested before selecting, so a refused click leaves the selection unchanged.
  if (!isInteractable()) return false;
  UiModule::of(*this).setSelectedGameObject(gameObject());
  onClick.invoke();
  return true;
}

}  // namespace engine
