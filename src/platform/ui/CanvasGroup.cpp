/*
 * Combines the canvas groups from an object up through its ancestors: alphas multiply, so 0.5
 * under 0.5 gives 0.25, and one false flag makes the result false.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

void CanvasGroup::reflect(TypeBuilder<CanvasGroup>& t) {
  t.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

GF_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

GroupState groupStateOf(const GameObject& object) {
  GroupState s;
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
      // A disabled group is skipped entirely, so its ignoreParentGroups cannot end the walk
      // either.
      if (!g->enabled()) continue;
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    // Stops only after every group on this object has counted.
    if (stop) break;
  }
  return s;
}

}  // namespace engine
