/*
 * Takes a barricade apart plank by plank, with the transform hierarchy as the record of what is
 * still in place. DequeBarricade() picks the last part that is still a child, tearOff() detaches
 * it and hands it to physics, and allDequed is then recomputed from the children left.
 */
#include "Veltroop/DynamicBarricades.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace Veltroop {

void DynamicBarricades::reflect(engine::TypeBuilder<DynamicBarricades>& t) {
  t.field("parts", &DynamicBarricades::parts)
      .field("partLifetime", &DynamicBarricades::partLifetime)
      .field("allDequed", &DynamicBarricades::allDequed)
      .message("DequeBarricade", &DynamicBarricades::DequeBarricade);
}

// A barricade that has no attached parts at the start counts as torn down at once.
void DynamicBarricades::start() { allDequed = remainingParts() == 0; }

int DynamicBarricades::remainingParts() const {
  int n = 0;
  for (const auto& p : parts)
    if (engine::GameObject* part = p.get(); part && part->transform()->isChildOf(transform())) ++n;
  return n;
}

void DynamicBarricades::tearOff(engine::GameObject* part) {
  // The plank falls away under physics instead of vanishing.
  part->transform()->setParent(nullptr, true);
  auto* body = part->getComponent<engine::Rigidbody>();
  if (!body) body = part->addComponent<engine::Rigidbody>();
  body->setKinematic(false);
  const engine::Vec3 push = -transform()->forward() * 2.0f + engine::Vec3(0.0f, 1.0f, 0.0f);
  body->setVelocity(push);
  body->setAngularVelocity({engine::Random::range(-3.0f, 3.0f), 0.0f, engine::Random::range(-3.0f, 3.0f)});
  engine::destroy(part, partLifetime);
}

engine::Routine DynamicBarricades::DequeBarricade() {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    engine::GameObject* part = it->get();
    // A torn-off plank stays in the list and exists until partLifetime runs out, so the child test
    // is what skips it in the meantime.
    if (!part || !part->transform()->isChildOf(transform())) continue;
    tearOff(part);
    break;
  }
  allDequed = remainingParts() == 0;
  co_return;
}

GF_REGISTER_COMPONENT(DynamicBarricades, "Veltroop.DynamicBarricades");

}  // namespace Veltroop
