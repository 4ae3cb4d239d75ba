#pragma once
// How a once-per-scene controller finds itself: the engine's instance cache, which forgets the
// object when it is destroyed or its scene unloads.
#include "platform/core/InstanceCache.h"

namespace SceneInstance {

/// The cached T, looked up in the loaded scene when nothing (alive) is cached.
template <class T>
T* cached(engine::Ref<T>& cache) {
  return engine::cachedObjectOfType(cache);
}

/// The same cache under the name older callers use.
template <class T>
T* lookup(engine::Ref<T>& cache) {
  return engine::cachedObjectOfType(cache);
}

}  // namespace SceneInstance
