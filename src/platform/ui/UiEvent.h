#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Value.h"

namespace engine {

/// The fixed argument of a bound call: nothing, a bool, a whole number, a number or a string.
struct UiArgument {
  Value value;
  bool present() const { return !std::holds_alternative<std::monostate>(value); }
};

/// One call bound in content: the operation `operation` (declared with `message` in the
/// target component's type) on `target`. `component` names the component type (its content
/// name); empty means every component of the target that declares the operation. The
/// component name "GameObject" with operation "SetActive" shows or hides the target itself.
/// Without `argument` the event's own value is passed (a slider's value, a toggle's state).
struct UiCall {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
  UiArgument argument;

  static void reflect(RecordBuilder<UiCall>& r);
};

/// A button's click or a slider's change: calls bound in content, plus listeners added by
/// code. In content it is a list of calls.
class UiEvent {
 public:
  std::vector<UiCall> calls;

  /// Adds a code listener; it receives the event's value.
  void addListener(std::function<void(const Value&)> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  /// Runs every bound call, then every listener. A call whose target is gone or whose
  /// operation is unknown logs one line and the rest still run.
  void invoke(const Value& eventValue = {}) const;

 private:
  std::vector<std::function<void(const Value&)>> listeners_;
};

template <>
struct FieldTraits<UiArgument> {
  static void load(const Json& j, UiArgument& out, LoadContext& ctx);
  static void clone(const UiArgument& src, UiArgument& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<UiEvent> {
  static void load(const Json& j, UiEvent& out, LoadContext& ctx) { FieldTraits<std::vector<UiCall>>::load(j, out.calls, ctx); }
  static void clone(const UiEvent& src, UiEvent& dst, CloneContext& ctx) {
    FieldTraits<std::vector<UiCall>>::clone(src.calls, dst.calls, ctx);
  }
};

}  // namespace engine
