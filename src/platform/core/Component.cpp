/*
 * Gives a component its shortcuts to the object that owns it and, through that object's world, to
 * the engine's routine scheduler. Nearly everything depends on owner_: some methods tolerate a
 * component without an owner, while name, compareTag, the invoke family and the message calls need
 * one.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
const std::string& Component::name() const { return owner_->name(); }
bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

// Setting the same value again does nothing. The flag changes before the world is told, so the
// world already sees the new state.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->world().componentEnabledChanged(*this);
}

// A component awaiting destruction counts as inactive even while its enabled flag is still set.
bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

// Checks the object's activity, not the component's own enabled flag. A refusal is logged and
// returns 0 as the handle.
RoutineHandle Component::startRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::error("Routine couldn't be started because the game object '" + (owner_ ? owner_->name() : std::string()) +
               "' is inactive!");
    return 0;
  }
  return owner_->world().engine().routines().start(*this, std::move(routine));
}

// Looks the operation up among the messages registered for this type and passes on the handler's
// own result, so false can also come from the handler.
bool Component::startRoutine(Name operation, const Value& arg) {
  const MessageHandler* handler = type().message(operation);
  if (!handler) {
    Log::error("startRoutine: '" + type().name + "' has no operation '" + operation.str() + "'");
    return false;
  }
  return (*handler)(*this, arg);
}

void Component::stopRoutine(RoutineHandle handle) {
  if (owner_) owner_->world().engine().routines().stop(handle);
}

void Component::stopAllRoutines() {
  if (owner_) owner_->world().engine().routines().stopAll(*this);
}

// Shares the scheduler call with invokeRepeating; the -1 takes the place of the repeat interval.
void Component::invoke(Name operation, float delay) {
  owner_->world().engine().routines().invoke(*this, operation, delay, -1.0f);
}

void Component::invokeRepeating(Name operation, float delay, float rate) {
  owner_->world().engine().routines().invoke(*this, operation, delay, rate);
}

void Component::cancelInvoke() { owner_->world().engine().routines().cancelInvoke(*this); }
void Component::cancelInvoke(Name operation) { owner_->world().engine().routines().cancelInvoke(*this, operation); }
bool Component::isInvoking(Name operation) const {
  return owner_->world().engine().routines().isInvoking(*this, operation);
}

void Component::sendMessage(Name message, const Value& arg, bool requireReceiver) const {
  owner_->sendMessage(message, arg, requireReceiver);
}
void Component::sendMessageUpwards(Name message, const Value& arg, bool requireReceiver) const {
  owner_->sendMessageUpwards(message, arg, requireReceiver);
}
void Component::broadcastMessage(Name message, const Value& arg, bool requireReceiver) const {
  owner_->broadcastMessage(message, arg, requireReceiver);
}

}  // namespace engine
