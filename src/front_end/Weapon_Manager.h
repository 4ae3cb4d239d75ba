#pragma once
#include <string>
#include <vector>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Slider;
}

/// The weapon shop of the menu: browse the weapons with their name, price and stat bars, buy a
/// locked one with coins ("Cash") and equip an owned one ("Weapon"). Ownership is the presence
/// of "WeaponIsUnlock" + index; weapon 0 is always owned. Index i of every weapon list describes
/// the inventory's weapon slot i.
class Weapon_Manager : public engine::Component {
 public:
  static constexpr float kNotEnoughSeconds = 2.0f;

  static engine::Ref<Weapon_Manager> localInstance;
  static Weapon_Manager* Instance();

  std::vector<engine::Ref<engine::GameObject>> weapons;
  engine::Ref<engine::GameObject> equiped;
  engine::Ref<engine::GameObject> buy;
  engine::Ref<engine::Slider> power;
  engine::Ref<engine::Slider> damage;
  engine::Ref<engine::Slider> grip;
  engine::Ref<engine::Slider> range;
  std::vector<int> powerStat;
  std::vector<int> damageStat;
  std::vector<int> gripStat;
  std::vector<int> rangeStat;
  /// Numeric stat labels: 0 damage, 1 grip, 2 range, and 3 power where the scene gives one.
  std::vector<UiTextRef> specsValue;
  UiTextRef weaponsNameText;
  std::vector<std::string> weaponNames;
  std::vector<int> weaponPrices;
  UiTextRef weaponPrice;
  engine::Ref<engine::GameObject> weaponPriceParent;
  engine::Ref<engine::GameObject> notEnoughCash;
  engine::Ref<engine::GameObject> weaponPanel;
  engine::Ref<engine::GameObject> parentObject;
  std::vector<engine::Ref<engine::GameObject>> selectedBorder;
  std::vector<engine::Ref<engine::GameObject>> locks;
  /// Shown while the weapon on display is the equipped one.
  engine::Ref<engine::GameObject> equippedMarker;

  /// Shows weapon `index` (thumbnails; the menu before team deathmatch).
  void CustomSelect(int index);
  /// Refreshes the display for the weapon on display.
  void UpdateStatus();
  /// Buys the weapon on display when the coins cover its price.
  void BuyWeapon();
  /// Equips the weapon on display (owned weapons only) and returns to the menu.
  void Equip();
  void Not_EnoughCashPanel();
  void OpenParent();
  void CloseParent();

  int currentWeaponIndex() const { return currentWeapon; }
  /// True when the store says weapon `index` is owned.
  static bool owned(int index);

  static void reflect(engine::TypeBuilder<Weapon_Manager>& t);
  void start() override;

 private:
  engine::Routine notEnoughCashRoutine();
  void refreshLocks();
  int weaponCount() const { return static_cast<int>(weaponNames.size()); }

  int currentWeapon = 0;
};
