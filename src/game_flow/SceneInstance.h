#pragma once
// The two ways a once-per-scene controller finds itself. References read as null once their
// object is gone, so a cache never outlives its scene.
#include "platform/core/Objects.h"

namespace SceneInstance {

/// Looks the single T up in the loaded scene on every read and remembers the result.
template <class T>
T* lookup(engine::Ref<T>& last) {
  T* found = engine::findObjectOfType<T>();
  last.reset(found);
  return found;
}

/// The cached T, looked up in the loaded scene when nothing (alive) is cached.
template <class T>
T* cached(engine::Ref<T>& cache) {
  if (!cache) cache.reset(engine::findObjectOfType<T>());
  return cache.get();
}

}  // namespace SceneInstance
