#pragma once
#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class Component;

/// The optional argument of a named message or delayed call.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, GameObject*, Component*>;

/// Converts a message argument to the parameter type of a handler; false when it cannot.
template <class P>
bool convertValue(const Value& v, P& out) {
  using D = std::decay_t<P>;
  if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
    if (auto f = std::get_if<float>(&v)) { out = static_cast<D>(*f); return true; }
    if (auto i = std::get_if<int>(&v)) { out = static_cast<D>(*i); return true; }
    return false;
  } else if constexpr (std::is_same_v<D, int>) {
    if (auto i = std::get_if<int>(&v)) { out = *i; return true; }
    if (auto f = std::get_if<float>(&v)) { out = static_cast<int>(*f); return true; }
    return false;
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) {
    if (auto c = std::get_if<Component*>(&v)) {
      out = dynamic_cast<D>(*c);
      return out != nullptr || *c == nullptr;
    }
    return false;
  } else {
    if (auto p = std::get_if<D>(&v)) { out = *p; return true; }
    return false;
  }
}

}  // namespace engine
