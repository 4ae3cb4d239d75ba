/*
 * Handles an object's active state, component list and named messages. Activation changes and new
 * components are passed on to the World. The three send functions choose which objects to visit,
 * skip those not active in the hierarchy, and leave the calls on each object's components to
 * deliver().
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::error("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0-31; kept " +
               std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  if (!inWorld_ || !activeSelf_) return false;
  const Transform* p = transform_.parent();
  return p ? p->gameObject()->activeInHierarchy() : true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag changes, so that the world can compare the old state with the new. Under
  // an inactive parent both are false.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  world_.activationChanged(*this, wasActive);
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) {
    Log::error("addComponent: type '" + type.name + "' cannot be created");
    return nullptr;
  }
  return attach(type.create(), type);
}

Component* GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component* c = component.get();
  // Owner, type and ownership are settled before the world is told, so it sees a component that
  // already knows its object.
  c->owner_ = this;
  c->type_ = &type;
  components_.push_back(std::move(component));
  world_.componentAdded(*c);
  return c;
}

bool GameObject::deliver(Name message, const Value& arg) {
  bool received = false;
  // Handlers may add components; walk by index over the ones present now.
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    const MessageHandler* handler = c->type().message(message);
    if (!handler) continue;
    // Set whatever the handler returns: a component whose argument does not fit still counts as a
    // receiver, so no "no receiver" error follows.
    received = true;
    if (!(*handler)(*c, arg)) {
      Log::error("Message '" + message.str() + "' to '" + name_ + "' (" + c->type().name +
                 "): the argument does not fit the operation");
    }
  }
  return received;
}

void GameObject::sendMessage(Name message, const Value& arg, bool requireReceiver) {
  const bool received = activeInHierarchy() && deliver(message, arg);
  if (!received && requireReceiver) Log::error("SendMessage " + message.str() + " has no receiver!");
}

void GameObject::sendMessageUpwards(Name message, const Value& arg, bool requireReceiver) {
  bool received = false;
  for (Transform* t = &transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    // deliver() stands on the left of || because it would be skipped once received is true. An
    // inactive ancestor is passed over, but the walk goes on above it.
    if (go->activeInHierarchy()) received = go->deliver(message, arg) || received;
  }
  if (!received && requireReceiver) Log::error("SendMessage " + message.str() + " has no receiver!");
}

void GameObject::broadcastMessage(Name message, const Value& arg, bool requireReceiver) {
  bool received = false;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (!go->activeInHierarchy()) continue;
    received = go->deliver(message, arg) || received;
    const auto& children = go->transform()->children();
    // Pushed in reverse so that the first child is popped first: with children A and B, and A1
    // under A, the order is A, A1, B. An inactive object never gets this far, so its subtree is
    // left out with it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  if (!received && requireReceiver) Log::error("BroadcastMessage " + message.str() + " has no receiver!");
}

}  // namespace engine
