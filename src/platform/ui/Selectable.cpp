/*
 * Tracks the press and picks the tint for a control. Interactability is worked out afresh on each
 * call, so a change in a canvas group above shows at once.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::reflect(TypeBuilder<Selectable>& t) {
  t.field("interactable", &Selectable::interactable)
      .field("targetGraphic", &Selectable::targetGraphic)
      .field("normalColor", &Selectable::normalColor)
      .field("pressedColor", &Selectable::pressedColor)
      .field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && groupStateOf(*gameObject()).interactable;
}

Graphic* Selectable::tintedGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject()->getComponent<Graphic>();
}

Color Selectable::stateTint() const {
  // Tested first, so a control made inert while pressed shows disabledColor.
  if (!isInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

// A press on an inert control is not remembered, even if it becomes interactable before release.
void Selectable::onPointerDown(const PointerEvent&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace engine
