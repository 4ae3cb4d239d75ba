#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// Base of the controls the pointer works (buttons, sliders, toggles): the interactable flag
/// and a colour tint of the target graphic by state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // null: the first graphic on this object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void reflect(TypeBuilder<Selectable>& t);

  /// Interactable, active and enabled, and not under a canvas group that forbids it.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  /// The graphic this control tints.
  Graphic* tintedGraphic() const;
  /// The tint of the current state, multiplied into the target graphic when drawn.
  Color stateTint() const;

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
