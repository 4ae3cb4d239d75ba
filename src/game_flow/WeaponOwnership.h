#pragma once
// Which weapons the player owns and holds, as the shop stores them.

namespace WeaponOwnership {
/// Weapon 0 always; any other when "WeaponIsUnlock" + index is present.
bool owned(int index);
/// The stored "Weapon" when it is owned; weapon 0 when the stored value names a weapon the
/// player does not own (a damaged store or a weapon since taken away).
int equipped();
}  // namespace WeaponOwnership
