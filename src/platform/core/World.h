#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class Engine;

/// Owns every GameObject of an engine and runs the lifecycle: activation, the per-hook lists,
/// deferred destruction and the searches. Objects are either in the running world (scene or
/// persistent) or templates, which never run.
class World {
 public:
  explicit World(Engine& engine);
  ~World();

  Engine& engine() const { return engine_; }

  /// Creates an active object in the running world.
  GameObject* create(std::string name = "GameObject");
  /// Creates an object that is not in the running world yet (content loading, templates).
  GameObject* createDetached(std::string name);
  /// Puts a detached tree into the running world and activates what is active in it.
  void attach(GameObject* root);
  /// Puts several trees into the world at once (a scene): all join before any of them wakes,
  /// then each activates in order.
  void attachAll(const std::vector<GameObject*>& roots);

  /// Clones `original` (any object, template or not) with its children and components, copies
  /// every reflected field and remaps references inside the clone.
  GameObject* instantiate(const GameObject* original, Transform* parent = nullptr);
  /// Clones like instantiate but leaves the copy detached (content loading).
  GameObject* cloneDetached(const GameObject* original);
  GameObject* instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);

  /// Destroys an object (with its children) at the end of the frame, or after `delay` seconds.
  void destroy(GameObject* object, float delay = 0.0f);
  void destroy(Component* component, float delay = 0.0f);
  /// Destroys at once; not from inside a hook of the object itself.
  void destroyImmediate(GameObject* object);
  /// Takes a component off its object at once (disable and destroy hooks run now); lookups
  /// no longer find it. Its memory lasts to the end of the frame, so it is safe from any hook.
  void destroyImmediate(Component* component);
  void dontDestroyOnLoad(GameObject* object);

  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  template <class T> T* findObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  /// Root objects of the running world in scene order (persistent ones first).
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return objects_.size(); }
  /// Changes whenever an object may have become findable (an activation, an added component);
  /// never the same in two worlds, so a remembered miss holds exactly until it changes.
  std::uint64_t findStamp() const { return findStamp_; }

  // ---- frame loop (called by Engine) ----
  void runPendingStarts();
  void runHook(uint32_t hook);
  /// Runs due delayed destructions and the end-of-frame destruction flush.
  void flushDestroyed();
  /// Destroys every non-persistent object at once (scene switch).
  void clearScene();
  void quitAll();

  // ---- lifecycle internals (GameObject, Component) ----
  void activationChanged(GameObject& object, bool wasActive);
  void componentEnabledChanged(Component& component);
  void componentAdded(Component& component);
  void rootChanged(GameObject& object);

 private:
  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void addToHookLists(Component& c);
  void compactHookLists();
  void destroyTree(GameObject& object);
  void markDestroyPending(GameObject& root);
  void eraseObject(GameObject* object);
  GameObject* cloneTree(const GameObject& original, CloneContext& ctx, std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
  template <class F> void forEachInWorld(bool includeInactive, F&& f) const;
  void forEachTree(GameObject& root, bool includeInactive, const std::function<void(GameObject&)>& f) const;

  Engine& engine_;
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> sceneRoots_;
  std::vector<GameObject*> persistentRoots_;
  std::vector<Component*> hookLists_[3];
  std::vector<Component*> pendingStarts_;
  struct DelayedDestroy {
    std::weak_ptr<void> life;
    Object* target;
    bool isComponent;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  // Components taken off their objects at once, kept alive until the end of the frame.
  std::vector<std::unique_ptr<Component>> detachedComponents_;
  bool hookListsDirty_ = false;
  std::uint64_t findStamp_ = 0;
  void renewFindStamp();
};

template <class F>
void World::forEachInWorld(bool includeInactive, F&& f) const {
  for (GameObject* root : roots()) forEachTree(*root, includeInactive, f);
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  for (GameObject* root : roots()) {
    forEachTree(*root, includeInactive, [&](GameObject& go) {
      if (found) return;
      for (const auto& c : go.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) {
          found = t;
          return;
        }
      }
    });
    if (found) break;
  }
  return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  forEachInWorld(includeInactive, [&](GameObject& go) {
    for (const auto& c : go.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
  });
  return out;
}

}  // namespace engine
