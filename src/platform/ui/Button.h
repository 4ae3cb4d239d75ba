#pragma once
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// A clickable control. A click on an interactable button runs `onClick`; a button that is
/// not interactable (or sits under a non-interactable canvas group) ignores the pointer.
class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent onClick;

  static void reflect(TypeBuilder<Button>& t);

  void onPointerClick(const PointerEvent& event) override;
  /// Clicks from code (autoplay, tests): the same as a pointer click, selection included.
  /// Returns false when the button is not interactable.
  bool click();
};

}  // namespace engine
