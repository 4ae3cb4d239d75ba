/*
 * Forwards gameplay calls to the world of the current engine. Each call asks for Engine::current()
 * again and keeps nothing, so it follows whichever engine is current at that moment. The functions
 * add little beyond null checks and the step from a component to its object.
 */
#pragma once
// Facades over the current engine's world, for gameplay code.
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace engine {

inline GameObject* find(std::string_view nameOrPath) { return Engine::current().world().find(nameOrPath); }
inline GameObject* findWithTag(std::string_view tag) { return Engine::current().world().findWithTag(tag); }
inline std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) {
  return Engine::current().world().findGameObjectsWithTag(tag);
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  return Engine::current().world().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  return Engine::current().world().findObjectsOfType<T>(includeInactive);
}
inline GameObject* instantiate(const GameObject* original, Transform* parent = nullptr) {
  return Engine::current().world().instantiate(original, parent);
}
inline GameObject* instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                               Transform* parent = nullptr) {
  return Engine::current().world().instantiate(original, position, rotation, parent);
}
// Copies the component's whole object and returns the T found on the copy, or null when no copy
// was made. A GameObject argument picks the non-template overload above, which is also what the
// call inside uses.
template <class T>
T* instantiate(const T* originalComponent, const Vec3& position, const Quat& rotation, Transform* parent = nullptr) {
  GameObject* go = instantiate(originalComponent->gameObject(), position, rotation, parent);
  return go ? go->template getComponent<T>() : nullptr;
}
inline void destroy(GameObject* object, float delay = 0.0f) {
  // A Ref whose target is gone converts to null, so destroying through it does nothing and does
  // not touch the engine.
  if (object) Engine::current().world().destroy(object, delay);
}
inline void destroy(Component* component, float delay = 0.0f) {
  if (component) Engine::current().world().destroy(component, delay);
}
/// Takes a component off its object at once (authoring operations that rebuild an object).
inline void destroyImmediate(Component* component) { Engine::current().world().destroyImmediate(component); }
inline void dontDestroyOnLoad(GameObject* object) { Engine::current().world().dontDestroyOnLoad(object); }
/// A new active object in the running world.
inline GameObject* createObject(std::string name = "GameObject") {
  return Engine::current().world().create(std::move(name));
}

}  // namespace engine
