/*
 * Activates the fire object on a positive "Damage" message; repeated hits change nothing more.
 */
#include "effects/DamageFire.h"

void DamageFire::reflect(engine::TypeBuilder<DamageFire>& t) {
  t.field("fire", &DamageFire::fire).message("Damage", &DamageFire::Damage);
}

void DamageFire::Damage(float amount) {
  if (amount > 0.0f && fire) fire->setActive(true);
}

GF_REGISTER_COMPONENT(DamageFire, "DamageFire");
