/*
 * Reads ownership from stored keys; equipped() passes the stored choice through owned() before
 * returning it.
 */
#include "game_flow/WeaponOwnership.h"

#include <string>

#include "game_flow/GameKeys.h"
#include "platform/core/Log.h"

namespace WeaponOwnership {

bool owned(int index) {
  if (index == 0) return true;
  // Testing the index first keeps negative values out of the key.
  return index > 0 && GameKeys::has(GameKeys::composed(GameKeys::WeaponIsUnlock, index));
}

int equipped() {
  const int stored = GameKeys::get(GameKeys::Weapon);
  if (owned(stored)) return stored;
  engine::Log::info("\"Weapon\" = " + std::to_string(stored) + " is not an owned weapon; holding weapon 0");
  return 0;
}

}  // namespace WeaponOwnership
