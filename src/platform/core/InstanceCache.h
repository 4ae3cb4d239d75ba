#pragma once
// The once-per-scene objects that gameplay reaches through a static Instance().
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

/// The single T of the running world, kept in `cache`: looked up once, then returned as it is
/// until it is destroyed or its scene unloads (the reference then reads null). A lookup that
/// found nothing is not repeated until an object may have become findable since.
template <class T>
T* cachedObjectOfType(Ref<T>& cache) {
  if (T* hit = cache.get()) return hit;
  static std::uint64_t missedAt = 0;  // one per type
  World& world = Engine::current().world();
  if (missedAt == world.findStamp()) return nullptr;
  T* found = world.findObjectOfType<T>();
  cache.reset(found);
  missedAt = found ? 0 : world.findStamp();
  return found;
}

}  // namespace engine
