#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// An on/off control: a click flips `isOn`, shows `graphic` while on and calls
/// onValueChanged with the new state (a bool).
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn = true;
  Ref<GameObject> graphic;
  UiEvent onValueChanged;

  static void reflect(TypeBuilder<Toggle>& t);

  /// Sets the state; calls onValueChanged when it changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void awake() override { showState(); }
  void onPointerClick(const PointerEvent& event) override;

 private:
  void showState();
};

}  // namespace engine
