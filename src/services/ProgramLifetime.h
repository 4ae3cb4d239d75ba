#pragma once
// Controllers that live for the whole program run: the first one created keeps the post and
// survives scene loads; any later one removes itself.
#include "platform/core/Objects.h"

namespace ProgramLifetime {

/// True when `self` became (or already is) the instance; false when it is a duplicate, which
/// is then destroyed.
template <class T>
bool claim(engine::Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    engine::destroy(self->gameObject());
    return false;
  }
  instance.reset(self);
  engine::dontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace ProgramLifetime
