#pragma once

namespace engine {

class GameObject;

/// Facade over the current engine's UI events: the object the player last pressed or
/// clicked (menus read the clicked button's name from it).
class EventSystem {
 public:
  static GameObject* currentSelectedGameObject();
  static void setSelectedGameObject(GameObject* object);
};

}  // namespace engine
