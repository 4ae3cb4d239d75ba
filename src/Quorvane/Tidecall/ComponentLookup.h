#pragma once
#include "platform/core/GameObject.h"

namespace Quorvane::Tidecall {

/// The first live component of `object` that implements interface `I`, or null.
template <class I>
I* findInterface(const engine::GameObject* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components())
    if (auto* found = dynamic_cast<I*>(c.get()); found && !c->destroyPending()) return found;
  return nullptr;
}

}  // namespace Quorvane::Tidecall
