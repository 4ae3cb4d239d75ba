#pragma once
#include "platform/core/Component.h"

namespace engine {

/// Fades and gates a UI subtree: alpha multiplies every graphic below, `interactable` false
/// makes the selectables below inert, `blocksRaycasts` false lets the pointer pass through.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void reflect(TypeBuilder<CanvasGroup>& t);
};

/// The combined effect of the canvas groups over one object.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Walks from `object` up to its canvas root combining the enabled groups on the way.
GroupState groupStateOf(const GameObject& object);

}  // namespace engine
