/*
 * Defines the object that scenes and templates are built from, with the lookups that find
 * components on it and around it. Lookups read the owned component list in order, and the child
 * and parent searches follow the Transform links from object to object. The flags for being in the
 * world, persistent or pending destruction have no public setter; World and Transform have access
 * as friends. The lookup templates need the full Component type, which the include at the end of
 * the file brings in.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Name.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace engine {

class Component;
class Engine;
class World;

/// A scene object: name, tag, layer, active flag, one Transform and components in order.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Kept across scene loads (dontDestroyOnLoad).
  bool persistent() const { return persistent_; }
  /// Active itself, all its ancestors active, and part of the running world (not a template).
  bool activeInHierarchy() const;
  /// Activation runs awake (first time) and onEnable; deactivation runs onDisable and stops
  /// the routines of the object's components.
  void setActive(bool active);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  World& world() const { return world_; }
  // A detached object counts as a template as well, since the only test is whether it is in the
  // world.
  bool isTemplate() const { return !inWorld_; }
  bool destroyPending() const { return destroyPending_; }

  template <class T> T* addComponent();
  Component* addComponent(const TypeInfo& type);
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  template <class T> std::vector<T*> getComponentsInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the named operation on every component of this object.
  void sendMessage(Name message, const Value& arg = {}, bool requireReceiver = false);
  /// ...of this object and each of its ancestors.
  void sendMessageUpwards(Name message, const Value& arg = {}, bool requireReceiver = false);
  /// ...of this object and all its descendants.
  void broadcastMessage(Name message, const Value& arg = {}, bool requireReceiver = false);

 private:
  friend class World;
  friend class Transform;
  Component* attach(std::unique_ptr<Component> component, const TypeInfo& type);
  bool deliver(Name message, const Value& arg);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false: a new object counts as inactive in the hierarchy, whatever activeSelf_ says,
  // until this is set.
  bool inWorld_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;
  // Held by value, so pointers from transform() stay valid as long as the object lives.
  Transform transform_;
  // Owned here, in the order of attaching, which lookups and messages both follow. Each component
  // has its own allocation, so pointers to it survive growth of the vector.
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::addComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(attach(std::unique_ptr<Component>(new T()), typeInfoOf<T>()));
}

template <class T>
T* GameObject::getComponent() const {
  // dynamic_cast lets T be a base class or an interface; the first match in the list wins.
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  // Templates are never active in the hierarchy, so they are let through here; otherwise a search
  // in one would find nothing unless includeInactive was set.
  if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Transform* child : transform_.children()) {
    GameObject* go = child->gameObject();
    if (!includeInactive && !go->activeSelf()) continue;
    if (T* t = go->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  // Tests the object's own flag, which works for templates too. The recursion repeats the test at
  // each level, so an inactive child adds nothing from its whole subtree.
  if (!includeInactive && !activeSelf_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children()) {
    for (T* t : child->gameObject()->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  // Starts at this object itself and ignores active flags; the nearest match wins.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->getComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInParent() const {
  std::vector<T*> out;
  // The same walk without stopping early: this object's matches come first and the root's last.
  for (const Transform* t = &transform_; t; t = t->parent())
    for (T* c : t->gameObject()->getComponents<T>()) out.push_back(c);
  return out;
}

}  // namespace engine

#include "platform/core/Component.h"
