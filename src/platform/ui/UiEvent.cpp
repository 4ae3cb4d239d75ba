/*
 * Loads the calls that content binds to a UI event and runs them. When the event fires, each call
 * resolves its target, picks its fixed argument or else the event's value, and looks the operation
 * up in the target's component types. A call that cannot run is logged, and later calls and the
 * code listeners still get their turn.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/Log.h"

namespace engine {

void UiCall::reflect(RecordBuilder<UiCall>& r) {
  r.field("target", &UiCall::target)
      .field("component", &UiCall::component)
      .field("operation", &UiCall::operation)
      .field("argument", &UiCall::argument);
}

// Whole numbers are tested before numbers in general, since is_number holds for both: 3 loads as
// an int, 3.0 as a float.
void FieldTraits<UiArgument>::load(const Json& j, UiArgument& out, LoadContext& ctx) {
  if (j.is_null()) out.value = std::monostate{};
  else if (j.is_boolean()) out.value = j.get<bool>();
  else if (j.is_number_integer()) out.value = j.get<int>();
  else if (j.is_number()) out.value = j.get<float>();
  else if (j.is_string()) out.value = j.get<std::string>();
  else ctx.fail("expected a bool, number or string argument");
}

namespace {

std::string describe(const UiCall& call) {
  return (call.component.empty() ? std::string() : call.component + ".") + call.operation;
}

bool callSetActive(GameObject& target, const Value& arg) {
  bool on = false;
  if (!convertValue(arg, on)) return false;
  target.setActive(on);
  return true;
}

void runCall(const UiCall& call, const Value& eventValue) {
  GameObject* target = call.target.get();
  if (!target) {
    Log::warning("UI call " + describe(call) + ": the target object is gone");
    return;
  }
  // A fixed false, 0 or empty string still counts as present; a null argument lets the event's
  // value through.
  const Value& arg = call.argument.present() ? call.argument.value : eventValue;
  if (call.component == "GameObject" && call.operation == "SetActive") {
    if (!callSetActive(*target, arg)) Log::error("UI call GameObject.SetActive on '" + target->name() + "' needs a bool");
    return;
  }
  const Name op(call.operation);
  bool found = false;
  // Taken before any handler runs, so components that a handler appends are not called in this
  // pass.
  const size_t count = target->components().size();
  // A call may take its own object away (a scene loaded outside a frame): stop once it is gone.
  for (size_t i = 0; i < count && call.target && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    if (!call.component.empty() && c->type().name != call.component) continue;
    const MessageHandler* handler = c->type().message(op);
    if (!handler) continue;
    // Set before the handler runs, so a rejected argument logs one error and not a missing
    // operation as well.
    found = true;
    if (!(*handler)(*c, arg))
      Log::error("UI call " + describe(call) + " on '" + target->name() + "': the argument does not fit");
  }
  if (!found && call.target) Log::warning("UI call " + describe(call) + ": '" + target->name() + "' has no such operation");
}

}  // namespace

void UiEvent::invoke(const Value& eventValue) const {
  // Everything is copied first: a call may rebind this event, or destroy its owner outright
  // (a button that loads another scene).
  const std::vector<UiCall> bound = calls;
  const auto listeners = listeners_;
  for (const UiCall& call : bound) runCall(call, eventValue);
  for (const auto& l : listeners) l(eventValue);
}

}  // namespace engine
