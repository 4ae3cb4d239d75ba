#pragma once
#include <string>
#include <vector>

#include "platform/core/Name.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

/// A behaviour attached to a GameObject. The engine calls the hooks at the points of the frame
/// (see Engine::step); a class pays for update/fixedUpdate/lateUpdate only when it overrides them.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const TypeInfo& type() const { return *type_; }
  const std::string& name() const;
  bool compareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  /// Enabling runs onEnable (and start before the next update) when the object is active.
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  /// True once destroy() was called on it (it goes at the end of the frame).
  bool destroyPending() const { return destroyPending_; }

  template <class T> T* getComponent() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider*) {}
  virtual void onTriggerStay(Collider*) {}
  virtual void onTriggerExit(Collider*) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onControllerColliderHit(const ControllerColliderHit&) {}
  virtual void onAnimatorMove() {}
  virtual void onAnimatorIK(int /*layer*/) {}
  virtual void onApplicationQuit() {}

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  /// Starts the named routine operation (declared with `message`).
  bool startRoutine(Name operation, const Value& arg = {});
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  /// Calls the named operation after `delay` seconds of game time.
  void invoke(Name operation, float delay);
  /// Calls the named operation after `delay`, then every `rate` seconds.
  void invokeRepeating(Name operation, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(Name operation);
  bool isInvoking(Name operation) const;

  void sendMessage(Name message, const Value& arg = {}, bool requireReceiver = false) const;
  void sendMessageUpwards(Name message, const Value& arg = {}, bool requireReceiver = false) const;
  void broadcastMessage(Name message, const Value& arg = {}, bool requireReceiver = false) const;

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // onEnable ran and onDisable has not
  bool destroyPending_ = false;
  bool inHookLists_ = false;
  bool startQueued_ = false;
};

template <class T>
uint32_t detectHooks() {
  uint32_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  return hooks;
}

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }
}  // namespace engine

#include "platform/core/FieldTraits.h"
