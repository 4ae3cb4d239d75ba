/*
 * Remembers which zombie enters the food's trigger while the food is reserved.
 */
#include "Rotwalk/RotwalkZombieFood.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/physics/Collider.h"

namespace Rotwalk {

void RotwalkZombieFood::reflect(engine::TypeBuilder<RotwalkZombieFood>& t) {
  t.field("_availability", &RotwalkZombieFood::_availability);
}

void RotwalkZombieFood::onTriggerEnter(engine::Collider* other) {
  // Entries while the food is available are ignored, so the reservation must be set before the
  // zombie arrives for it to be recorded.
  if (!other || _availability != FoodAvailability::UnAvailable) return;
  engine::GameObject* o = other->gameObject();
  if (o->compareTag("RotwalkZombie")) _Zombie = o->getComponent<RotwalkZombieStateManager>();
}

GF_REGISTER_COMPONENT(RotwalkZombieFood, "Rotwalk.RotwalkZombieFood");

}  // namespace Rotwalk
