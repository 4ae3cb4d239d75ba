/*
 * Owns the game objects and drives their components through awake, enable, start, update and
 * destruction. Objects are created detached; attachAll() puts whole trees into the world and wakes
 * the active ones, which queues starts and fills the hook lists. Destruction is normally queued
 * and carried out in flushDestroyed(), with hooks run first and memory freed last. The root, start
 * and hook lists hold raw pointers into objects_, so they must be purged before anything is
 * erased. Hooks can call back into this class in the middle of a loop, which is why flags are set
 * before calls and lists are often copied.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
int hookIndex(uint32_t hook) { return hook == kHookUpdate ? 0 : hook == kHookFixedUpdate ? 1 : 2; }
}  // namespace

World::World(Engine& engine) : engine_(engine) { renewFindStamp(); }

// Renewed when a tree is activated or a component joins an active object; deactivateTree and
// destroyTree leave it alone.
void World::renewFindStamp() {
  // One counter for every world: a stamp read from an earlier engine never matches a later one.
  static std::atomic<std::uint64_t> next{1};
  findStamp_ = next++;
}

World::~World() {
  // Children first keeps every parent pointer valid while its subtree goes.
  while (!objects_.empty()) {
    GameObject* leaf = objects_.begin()->first;
    while (!leaf->transform()->children().empty()) leaf = leaf->transform()->children().front()->gameObject();
    eraseObject(leaf);
  }
}

GameObject* World::createDetached(std::string name) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  // The map owns the object, and the raw pointer stays valid until eraseObject. Until it is
  // attached, the object is in neither root list.
  objects_.emplace(raw, std::move(go));
  return raw;
}

GameObject* World::create(std::string name) {
  GameObject* go = createDetached(std::move(name));
  attach(go);
  return go;
}

void World::attach(GameObject* root) { attachAll({root}); }

void World::attachAll(const std::vector<GameObject*>& roots) {
  // Every tree joins first, so that searches made while the first ones wake find the later ones.
  std::vector<GameObject*> joined;
  for (GameObject* root : roots) {
    // Skips null entries and trees already in the world, which also covers a root listed twice.
    if (!root || root->inWorld_) continue;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      go->inWorld_ = true;
      for (Transform* c : go->transform()->children()) stack.push_back(c->gameObject());
    }
    rootChanged(*root);
    joined.push_back(root);
  }
  // A hook of an earlier root may have destroyed this one, so it is looked up by address before it
  // is touched.
  for (GameObject* root : joined)
    if (objects_.count(root) && root->activeInHierarchy()) activateTree(*root);
}

void World::rootChanged(GameObject& object) {
  auto erase = [&](std::vector<GameObject*>& list) {
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  };
  // Removed from both lists and then added again if it still qualifies, so the call can be
  // repeated without duplicates. A root that stays a root moves to the end of its list.
  erase(sceneRoots_);
  erase(persistentRoots_);
  if (!object.inWorld_ || object.transform()->parent()) return;
  (object.persistent_ ? persistentRoots_ : sceneRoots_).push_back(&object);
}

std::vector<GameObject*> World::roots() const {
  // Returns a copy, so callers can loop while roots come and go. Scene roots come first, which
  // gives them precedence in searches.
  std::vector<GameObject*> out = sceneRoots_;
  out.insert(out.end(), persistentRoots_.begin(), persistentRoots_.end());
  return out;
}

// ---- activation ---------------------------------------------------------------------------

void World::activationChanged(GameObject& object, bool wasActive) {
  // The caller passes the state from before its change; when the two are equal no hook runs.
  const bool nowActive = object.activeInHierarchy();
  if (wasActive == nowActive) return;
  if (nowActive) {
    activateTree(object);
  } else {
    deactivateTree(object);
  }
}

void World::activateTree(GameObject& go) {
  renewFindStamp();
  // Goes by index because awake can add components. Those are woken by componentAdded, and the
  // flags keep this loop from waking or enabling them twice.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    if (!go.activeInHierarchy()) return;  // a hook switched the object off again
    Component& c = *go.components_[i];
    if (c.destroyPending_) continue;
    if (!c.awoken_) {
      // Set before the call, so that a nested activation does not wake the component again.
      c.awoken_ = true;
      c.awake();
    }
    if (go.activeInHierarchy()) enableComponent(c);
  }
  // Parents wake before their children. The list is copied because a hook may move children
  // elsewhere.
  const std::vector<Transform*> children = go.transform()->children();
  for (Transform* child : children) {
    GameObject* cgo = child->gameObject();
    if (cgo->activeInHierarchy()) activateTree(*cgo);
  }
}

void World::deactivateTree(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) disableComponent(*go.components_[i]);
  // Routines stop after the onDisable calls, so those started there are stopped as well.
  for (const auto& c : go.components_) engine_.routines().stopAll(*c);
  const std::vector<Transform*> children = go.transform()->children();
  for (Transform* child : children) {
    // The parent is already off here, so the child's own flag tells whether it was on until now.
    // Children switched off themselves had their hooks earlier.
    if (child->gameObject()->activeSelf()) deactivateTree(*child->gameObject());
  }
}

void World::enableComponent(Component& c) {
  // enableDelivered_ pairs the hooks: onEnable is not repeated without an onDisable in between,
  // and disableComponent does nothing unless onEnable was due first.
  if (!c.enabled_ || c.enableDelivered_ || c.destroyPending_) return;
  c.enableDelivered_ = true;
  addToHookLists(c);
  // A start happens once in a component's life, and it waits in the queue at most once however
  // often the component is toggled.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
  }
  c.onEnable();
}

void World::disableComponent(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  // The entry is only marked stale, so that switching a component off does not shift the lists
  // under a running hook.
  hookListsDirty_ = true;
  c.onDisable();
}

void World::componentEnabledChanged(Component& c) {
  if (c.enabled_) {
    // A component not yet woken, or on an inactive object, waits for activateTree.
    if (c.awoken_ && c.owner_->activeInHierarchy()) enableComponent(c);
  } else {
    disableComponent(c);
  }
}

void World::componentAdded(Component& c) {
  GameObject& go = *c.owner_;
  // On an inactive object awake is put off until activateTree reaches it.
  if (!go.activeInHierarchy()) return;
  renewFindStamp();
  c.awoken_ = true;
  c.awake();
  if (go.activeInHierarchy()) enableComponent(c);
}

void World::addToHookLists(Component& c) {
  // A component switched off and on again before the lists are compacted is still in them; adding
  // it again would run its hooks twice.
  if (c.inHookLists_) return;
  const uint32_t hooks = c.type().hooks;
  if (hooks == 0) return;
  c.inHookLists_ = true;
  for (uint32_t bit : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate})
    if (hooks & bit) hookLists_[hookIndex(bit)].push_back(&c);
}

void World::compactHookLists() {
  if (!hookListsDirty_) return;
  hookListsDirty_ = false;
  // The same test holds in every list, so a component leaves all of its lists together.
  auto gone = [](Component* c) { return !c->enableDelivered_ || c->destroyPending_; };
  for (auto& list : hookLists_) {
    // The flags are cleared before the removal, so that a later enable can add the component
    // again.
    for (Component* c : list)
      if (gone(c)) c->inHookLists_ = false;
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  }
}

// ---- frame --------------------------------------------------------------------------------

void World::runPendingStarts() {
  // The size is read on each pass, so components enabled by a start get their own start in the
  // same run.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (!c) continue;
    // Cleared even when the start is skipped, so that the next enable queues the component again.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  pendingStarts_.clear();
}

void World::runHook(uint32_t hook) {
  auto& list = hookLists_[hookIndex(hook)];
  // Components added by these hooks wait for the next run.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Holds back updates until start has run, and passes over stale entries not yet compacted.
    if (!c->started_ || !c->enableDelivered_ || c->destroyPending_) continue;
    switch (hook) {
      case kHookUpdate: c->update(); break;
      case kHookFixedUpdate: c->fixedUpdate(); break;
      default: c->lateUpdate(); break;
    }
  }
}

// ---- destruction --------------------------------------------------------------------------

void World::destroy(GameObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0.0f) {
    // The life token is kept beside the pointer, so flushDestroyed can tell whether the target
    // still exists without touching it.
    delayed_.push_back({object->lifeToken(), object, false, engine_.clock().time() + static_cast<double>(delay)});
    return;
  }
  // The object stays valid until flushDestroyed, but the flag makes a second request a no-op and
  // hides it from searches by plain name or tag.
  object->destroyPending_ = true;
  destroyQueue_.push_back(object);
}

void World::destroy(Component* component, float delay) {
  if (!component || component->destroyPending_) return;
  if (delay > 0.0f) {
    delayed_.push_back({component->lifeToken(), component, true, engine_.clock().time() + static_cast<double>(delay)});
    return;
  }
  // Unlike for objects, the flag is not set yet. The component may be queued twice, and
  // flushDestroyed skips the second entry.
  componentDestroyQueue_.push_back(component);
}

void World::destroyTree(GameObject& root) {
  // Marked first, so that onDisable below can tell destruction from a switch-off.
  markDestroyPending(root);
  // An inactive root has no onEnable left to balance, so onDisable is needed only here.
  if (root.activeInHierarchy()) {
    const bool wasActiveSelf = root.activeSelf_;
    deactivateTree(root);
    root.activeSelf_ = wasActiveSelf;
  }
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->destroyPending_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      // Skips components already dealt with, as when a child and its parent are both queued, so
      // onDestroy is not repeated.
      if (c.destroyPending_) continue;
      c.destroyPending_ = true;
      // A component that was never woken gets no onDestroy.
      if (c.awoken_) c.onDestroy();
      engine_.routines().forget(c);
    }
    for (Transform* child : go->transform()->children()) stack.push_back(child->gameObject());
  }
  hookListsDirty_ = true;
}

void World::markDestroyPending(GameObject& root) {
  root.destroyPending_ = true;
  for (Transform* child : root.transform()->children()) markDestroyPending(*child->gameObject());
}

void World::eraseObject(GameObject* object) {
  auto it = objects_.find(object);
  // Objects already gone with a parent are passed over, so a list of doomed objects may hold both.
  if (it == objects_.end()) return;
  while (!object->transform()->children().empty()) eraseObject(object->transform()->children().back()->gameObject());
  // Unlinking from the parent is also what lets the parent's loop above come to an end.
  object->transform()->detachFromParent();
  sceneRoots_.erase(std::remove(sceneRoots_.begin(), sceneRoots_.end(), object), sceneRoots_.end());
  persistentRoots_.erase(std::remove(persistentRoots_.begin(), persistentRoots_.end(), object), persistentRoots_.end());
  objects_.erase(it);
}

void World::flushDestroyed() {
  const double now = engine_.clock().time();
  for (size_t i = 0; i < delayed_.size();) {
    DelayedDestroy& d = delayed_[i];
    if (d.life.expired()) {
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      continue;
    }
    // The small margin absorbs rounding: a delay of 2 asked for at time 10 falls due at 12.
    if (d.at <= now + 1e-9) {
      // Copied out first, because the erase invalidates d.
      Object* target = d.target;
      const bool isComponent = d.isComponent;
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (isComponent) {
        destroy(static_cast<Component*>(target));
      } else {
        destroy(static_cast<GameObject*>(target));
      }
      continue;
    }
    ++i;
  }

  std::vector<GameObject*> doomedObjects;
  std::vector<Component*> doomedComponents;
  // Hooks may destroy more; keep going until nothing new is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> comps;
    // The queue is taken over whole, so hooks can add to it while this batch runs.
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      if (c->destroyPending_) continue;
      // Follows the order of destroyTree for a single component, except that the flag is set after
      // onDisable.
      disableComponent(*c);
      c->destroyPending_ = true;
      if (c->awoken_) c->onDestroy();
      engine_.routines().forget(*c);
      hookListsDirty_ = true;
      doomedComponents.push_back(c);
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyQueue_);
    for (GameObject* go : objs) {
      destroyTree(*go);
      doomedObjects.push_back(go);
    }
  }
  if (doomedObjects.empty() && doomedComponents.empty()) {
    compactHookLists();
    detachedComponents_.clear();
    return;
  }
  // Entries are blanked while the components still exist, since the flag is read through the
  // pointer. Blanking instead of erasing keeps the positions for a running runPendingStarts.
  for (Component*& c : pendingStarts_)
    if (c && c->destroyPending_) c = nullptr;
  compactHookLists();
  // Must come before the objects are erased, because it reads each component's owner.
  for (Component* c : doomedComponents) {
    GameObject* owner = c->owner_;
    if (!owner || owner->destroyPending_) continue;  // goes with its object
    auto& list = owner->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
  }
  for (GameObject* go : doomedObjects) eraseObject(go);
  detachedComponents_.clear();
}

void World::destroyImmediate(GameObject* object) {
  if (!object) return;
  // Hooks run and the memory goes within this call, so the caller's pointer is invalid afterwards.
  destroyTree(*object);
  for (Component*& c : pendingStarts_)
    if (c && c->destroyPending_) c = nullptr;
  compactHookLists();
  destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), object), destroyQueue_.end());
  eraseObject(object);
}

void World::destroyImmediate(Component* component) {
  if (!component || component->destroyPending_) return;
  disableComponent(*component);
  component->destroyPending_ = true;
  if (component->awoken_) component->onDestroy();
  engine_.routines().forget(*component);
  hookListsDirty_ = true;
  for (Component*& c : pendingStarts_)
    if (c == component) c = nullptr;
  componentDestroyQueue_.erase(std::remove(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component),
                               componentDestroyQueue_.end());
  if (GameObject* owner = component->owner_) {
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
      // Moved aside instead of freed, because one of the component's own methods may still be
      // running; flushDestroyed releases it later.
      detachedComponents_.push_back(std::move(*it));
      list.erase(it);
    }
  }
}

void World::clearScene() {
  // Persistent roots are not in this list and live on. All hooks run before the first erase, so an
  // onDestroy can still reach other trees of the scene.
  const std::vector<GameObject*> doomed = sceneRoots_;
  for (GameObject* go : doomed) destroyTree(*go);
  for (Component*& c : pendingStarts_)
    if (c && c->destroyPending_) c = nullptr;
  compactHookLists();
  for (GameObject* go : doomed) eraseObject(go);
  // Queued pointers may refer to objects just freed, so they are compared as keys and not
  // followed. Requests for surviving objects stay queued.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [&](GameObject* g) { return objects_.find(g) == objects_.end(); }),
                      destroyQueue_.end());
  componentDestroyQueue_.clear();
}

void World::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root, so the whole tree survives a scene change.
  GameObject* root = object->transform()->root()->gameObject();
  if (root->persistent_) return;
  root->persistent_ = true;
  rootChanged(*root);
}

void World::quitAll() {
  forEachInWorld(true, [](GameObject& go) {
    for (const auto& c : go.components()) c->onApplicationQuit();
  });
}

// ---- cloning ------------------------------------------------------------------------------

GameObject* World::cloneTree(const GameObject& original, CloneContext& ctx,
                             std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  GameObject* copy = createDetached(original.name_);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  const Transform& ot = *original.transform();
  copy->transform()->setLocalPositionAndRotation(ot.localPosition(), ot.localRotation());
  copy->transform()->setLocalScale(ot.localScale());
  // Each original is recorded with its copy while the tree is built; field values follow in
  // cloneDetached.
  ctx.map(&original, copy);
  ctx.map(original.transform(), copy->transform());
  for (const auto& oc : original.components_) {
    if (!oc->type().create) continue;
    std::unique_ptr<Component> cc = oc->type().create();
    cc->enabled_ = oc->enabled_;
    ctx.map(oc.get(), cc.get());
    copy->attach(std::move(cc), oc->type());
  }
  pairs.emplace_back(&original, copy);
  for (Transform* child : ot.children()) {
    GameObject* cc = cloneTree(*child->gameObject(), ctx, pairs);
    // Linked directly, without setParent and its world calls. The copy's pose has not been read
    // yet, so it is still dirty and needs no marking.
    cc->transform()->parent_ = copy->transform();
    copy->transform()->children_.push_back(cc->transform());
  }
  return copy;
}

GameObject* World::cloneDetached(const GameObject* original) {
  CloneContext ctx;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  GameObject* root = cloneTree(*original, ctx, pairs);
  // Fields are copied only once the tree is complete, so that a reference from a parent to a later
  // child already has its counterpart in ctx.
  for (const auto& [src, dst] : pairs) {
    for (size_t i = 0; i < src->components_.size() && i < dst->components_.size(); ++i) {
      const Component& sc = *src->components_[i];
      sc.type().fields.clone(&sc, dst->components_[i].get(), ctx);
    }
  }
  return root;
}

GameObject* World::instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    Log::error("instantiate: the original is missing");
    return nullptr;
  }
  return instantiate(original, original->transform()->position(), original->transform()->rotation(), parent);
}

GameObject* World::instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  if (!original) {
    Log::error("instantiate: the original is missing");
    return nullptr;
  }
  GameObject* root = cloneDetached(original);
  root->name_ += "(Clone)";
  // The parent comes first, because the world pose set next is converted through it. The local
  // scale is kept, so the parent's scale applies to the copy.
  if (parent) root->transform()->setParent(parent, false);
  root->transform()->setPosition(position);
  root->transform()->setRotation(rotation);
  // Attached last, so that awake sees the final name, parent and pose.
  attach(root);
  return root;
}

// ---- searches -----------------------------------------------------------------------------

void World::forEachTree(GameObject& root, bool includeInactive, const std::function<void(GameObject&)>& f) const {
  // An inactive object hides its whole subtree, even children that are switched on themselves.
  if (!includeInactive && !root.activeInHierarchy()) return;
  f(root);
  const std::vector<Transform*> children = root.transform()->children();
  for (Transform* c : children) forEachTree(*c->gameObject(), includeInactive, f);
}

GameObject* World::find(std::string_view nameOrPath) const {
  std::string_view path = nameOrPath;
  // "/Level/Door" and "Level/Door" mean the same: a root named Level with a direct child Door. A
  // name without an inner slash is looked for at every depth instead.
  if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots()) {
      if (root->name() != head || !root->activeInHierarchy()) continue;
      Transform* t = root->transform()->find(path.substr(slash + 1));
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* root : roots()) {
    forEachTree(*root, false, [&](GameObject& go) {
      // The walk cannot be stopped from inside, so later matches are ignored and the first in tree
      // order is kept.
      if (!found && go.name() == path && !go.destroyPending()) found = &go;
    });
    if (found) break;
  }
  return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  for (GameObject* root : roots()) {
    forEachTree(*root, false, [&](GameObject& go) {
      if (!found && go.compareTag(tag) && !go.destroyPending()) found = &go;
    });
    if (found) break;
  }
  return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachInWorld(false, [&](GameObject& go) {
    if (go.compareTag(tag) && !go.destroyPending()) out.push_back(&go);
  });
  return out;
}

}  // namespace engine
