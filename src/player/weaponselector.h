#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "player/PlayerUi.h"

class playercontroller;

/// The player's weapon slots: shows the weapon chosen in the front end, switches slots on
/// request, keeps the ammunition and grenade counters on the HUD, and drops the pickups a dying
/// enemy leaves behind.
class weaponselector : public engine::Component {
 public:
  static engine::Ref<weaponselector> LocalInstance;
  /// The scene's single inventory, looked up on every read.
  static weaponselector* Instance();

  /// Slot holders by weapon number; exactly one is active once the level runs.
  std::vector<engine::Ref<engine::Transform>> Weapons;
  /// Weapon pickups an enemy can drop.
  std::vector<engine::Ref<engine::GameObject>> AI_WeaponDrop;
  /// One flag per slot; every slot is available.
  std::vector<bool> HaveWeapons;
  /// Grenades in hand.
  int grenade = 10;
  /// Level-clock time of the last throw.
  float lastGrenade = 0.0f;
  /// Set by the player controller while climbing.
  bool hideweapons = false;
  /// HUD read-outs: rounds in the magazine and rounds in the reserve of the active weapon.
  UiTextRef currentAmmo;
  UiTextRef totalMagSize;
  UiTextRef grenadetext;
  /// Rounds in the active weapon's magazine, written every frame by that weapon.
  int currentammo = 10;
  /// Rounds in the active weapon's reserve, written every frame by that weapon.
  int reserveammo = 0;
  /// The aim button.
  engine::Ref<engine::GameObject> AIM;
  engine::Ref<engine::GameObject> pickupGrenade;
  engine::Ref<engine::GameObject> pickupHealth;
  /// Magazine size per slot.
  std::vector<int> weaponsMagSize;

  /// Switches to slot `i` at once (weapon pickup, team-deathmatch respawn).
  void SwitchWeapon(int i);
  /// The same, for buttons.
  void WeaponSwitch(int index);
  /// Shows the aim button and the crosshair, or hides both.
  void ShowAim(bool show);
  /// A random weapon pickup near `location`.
  void DropWeapon(engine::Transform* location);
  void DropHealth(engine::Transform* location);
  void DropGrenades(engine::Transform* location);
  /// Puts the active weapon away ("doRetract"), then deactivates it.
  engine::Routine HideWeapon();
  /// Brings the active weapon back ("doNormal").
  engine::Routine UnhideWeapon();

  /// The active slot.
  int currentWeapon() const { return currentweapon; }
  /// A knife strike from another weapon is under way (the fists are up for it).
  bool knifeStriking() const { return striking_; }

  static void reflect(engine::TypeBuilder<weaponselector>& t);
  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::Routine selectSlot();
  /// The slot holding the fists; −1 without one.
  int findFistsSlot() const;
  /// The active rifle is at the eye: its shoulder buttons step the zoom, no knife.
  bool scopedIn() const;
  /// "Knife" with a gun in hand: the fists come up for one punch, then the gun again.
  engine::Routine knifeStrike();
  void activateSlot(int slot);
  bool validSlot(int slot) const;
  void dropAt(const engine::Ref<engine::GameObject>& pickup, engine::Transform* location, const engine::Vec3& offset);

  int oldAmmo = -1;
  int oldReserve = -1;
  bool striking_ = false;
  int fistsSlot_ = -1;
  /// Counts switches, so a strike knows whether somebody else chose a weapon meanwhile.
  int switches_ = 0;
  int currentweapon = 0;
  engine::Ref<playercontroller> playercontrol;
  int index = 0;
};
