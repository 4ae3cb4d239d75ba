/*
 * Hands out spent cases and launches them. eject() draws a random velocity and spin and passes
 * them to launch(), which gets a case from take() and starts it. take() prefers an idle case of
 * the same template, then clones a new one while below capacity, and at last restarts one still in
 * use.
 */
#include "effects/CasingPool.h"

#include <algorithm>

#include "effects/ShellCasing.h"
#include "platform/core/InstanceCache.h"
#include "platform/core/Objects.h"
#include "platform/render/RenderModule.h"

using namespace engine;

Ref<CasingPool> CasingPool::cache_;

void CasingPool::reflect(TypeBuilder<CasingPool>& t) { t.field("capacity", &CasingPool::capacity).range(1, 256); }

CasingPool* CasingPool::current() {
  if (CasingPool* pool = cachedObjectOfType(cache_)) return pool;
  GameObject* holder = Engine::current().world().create("CasingPool");
  cache_.reset(holder->addComponent<CasingPool>());
  return cache_.get();
}

ShellCasing* CasingPool::take(GameObject* casing) {
  // Cases destroyed elsewhere leave empty refs; dropping them frees capacity and lets the loops
  // below use s.casing unchecked.
  std::erase_if(slots_, [](const Slot& s) { return !s.casing; });
  for (Slot& s : slots_)
    if (s.source.get() == casing && !s.casing->inUse()) return s.casing.get();
  if (static_cast<int>(slots_.size()) < capacity) {
    GameObject* clone = instantiate(casing, Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
    auto* made = clone ? clone->getComponent<ShellCasing>() : nullptr;
    if (!made) {
      // A template without a ShellCasing must not leave its useless clone in the scene.
      if (clone) destroy(clone);
      return nullptr;
    }
    clone->setActive(false);
    slots_.push_back({Ref<GameObject>(casing), Ref<ShellCasing>(made)});
    return made;
  }
  // All out: the longest-launched case of this kind starts again.
  for (size_t i = 0; i < slots_.size(); ++i) {
    // The search starts at oldest_ and wraps round. Taking slot 3 of 24 makes the next search
    // start at slot 4, so repeated launches go through the slots in turn.
    Slot& s = slots_[(oldest_ + i) % slots_.size()];
    if (s.source.get() == casing) {
      oldest_ = (oldest_ + i + 1) % slots_.size();
      return s.casing.get();
    }
  }
  // Reached when the pool is full and holds no case of this template.
  return nullptr;
}

ShellCasing* CasingPool::launch(GameObject* casing, const Vec3& position, const Quat& rotation, const Vec3& velocity,
                                const Vec3& spin) {
  if (!casing) return nullptr;
  ShellCasing* c = take(casing);
  if (c) c->launch(position, rotation, velocity, spin);
  return c;
}

ShellCasing* CasingPool::eject(GameObject* casing, const Transform& port, const Vec3& carrier) {
  if (!seeded_) {
    rng_.seed(RenderModule::current().nextParticleSeed());
    seeded_ = true;
  }
  const Vec3 local{rng_.range(-0.1f, 0.4f), rng_.range(1.4f, 2.2f), rng_.range(1.6f, 2.4f)};
  const Vec3 spin{rng_.range(400.0f, 900.0f), rng_.range(-60.0f, 60.0f), rng_.range(700.0f, 1400.0f)};
  // The random throw is in the port's local axes and needs turning; carrier is added unturned, as
  // a world velocity.
  return launch(casing, port.position(), port.rotation(), carrier + port.rotation() * local, spin);
}

GF_REGISTER_COMPONENT(CasingPool, "CasingPool");
