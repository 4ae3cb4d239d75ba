#pragma once
// A finger tap on a UI object at its screen centre, through the UI's own hit test, as a player's.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiModule.h"

namespace engine::test {

/// Presses and releases at the centre of `object`; false when it has no place on screen.
inline bool tap(GameObject* object) {
  if (!object) return false;
  UiModule& ui = UiModule::current();
  const auto corners = ui.screenCorners(*object);
  if (!corners) return false;
  const Vec2 centre = ((*corners)[0] + (*corners)[2]) * 0.5f;
  ui.pointerDown(1, centre);
  ui.pointerUp(1, centre);
  return true;
}

/// The active object named `name` under `root`, or null.
inline GameObject* activeChild(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (Transform* child : root->transform()->children()) {
    GameObject* o = child->gameObject();
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    if (GameObject* found = activeChild(o, name)) return found;
  }
  return nullptr;
}

}  // namespace engine::test
