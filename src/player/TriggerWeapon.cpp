/*
 * Spins a pickup and removes it after a set lifetime.
 */
#include "player/TriggerWeapon.h"

#include "platform/core/Objects.h"
#include "player/weaponselector.h"

using namespace engine;

void TriggerWeapon::reflect(TypeBuilder<TriggerWeapon>& t) {
  t.field("weaponNumber", &TriggerWeapon::weaponNumber)
      .field("player", &TriggerWeapon::player)
      .field("DestoryTime", &TriggerWeapon::DestoryTime)
      .field("WeaponRotate", &TriggerWeapon::WeaponRotate)
      .field("RotationSpeed", &TriggerWeapon::RotationSpeed);
}

void TriggerWeapon::start() {
  // A player assigned in content wins over the search by name. If neither exists, inventory stays
  // empty.
  if (!player) player.reset(find("PlayerController"));
  inventory.reset(player ? player->getComponent<weaponselector>() : nullptr);
  destroy(gameObject(), DestoryTime);
}

// Only the axis direction matters: (0, 2, 0) spins like (0, 1, 0). A near-zero axis is skipped
// because normalizing it could give NaN.
void TriggerWeapon::lateUpdate() {
  // A fixed step per frame, as the pickups have always spun.
  if (glm::length(WeaponRotate) > 1e-6f) transform()->rotate(glm::normalize(WeaponRotate), RotationSpeed, Space::Self);
}

GF_REGISTER_COMPONENT(TriggerWeapon, "TriggerWeapon");
