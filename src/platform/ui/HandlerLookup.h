#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

/// The nearest object, from `from` upwards, with an active component implementing I.
template <class I>
GameObject* handlerObject(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
  }
  return nullptr;
}

}  // namespace engine
