/*
 * Runs the menu's weapon shop around one index, currentWeapon: browsing sets it, and buying and
 * equipping act on it. UpdateStatus redraws the whole display from that index and from what the
 * preference store says about ownership, cash and the equipped weapon, so a method that changes
 * one of these writes the store first and calls UpdateStatus afterwards. The scene fills the
 * weapon lists separately and their lengths may differ, so lookups by weapon go through a
 * bounds-checked helper.
 */
#include "front_end/Weapon_Manager.h"

#include "front_end/MenuManager.h"
#include "front_end/Setting.h"
#include "game_flow/GameKeys.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/WeaponOwnership.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "player/PlayerUi.h"
#include "services/Analyticsmanager.h"
#include "platform/ui/Slider.h"

using engine::GameObject;
using engine::Ref;

engine::Ref<Weapon_Manager> Weapon_Manager::localInstance;

Weapon_Manager* Weapon_Manager::Instance() { return SceneInstance::cached(localInstance); }

void Weapon_Manager::reflect(engine::TypeBuilder<Weapon_Manager>& t) {
  t.field("weapons", &Weapon_Manager::weapons)
      .field("equiped", &Weapon_Manager::equiped)
      .field("buy", &Weapon_Manager::buy)
      .field("power", &Weapon_Manager::power)
      .field("damage", &Weapon_Manager::damage)
      .field("grip", &Weapon_Manager::grip)
      .field("range", &Weapon_Manager::range)
      .field("powerStat", &Weapon_Manager::powerStat)
      .field("damageStat", &Weapon_Manager::damageStat)
      .field("gripStat", &Weapon_Manager::gripStat)
      .field("rangeStat", &Weapon_Manager::rangeStat)
      .field("specsValue", &Weapon_Manager::specsValue)
      .field("weaponsNameText", &Weapon_Manager::weaponsNameText)
      .field("weaponNames", &Weapon_Manager::weaponNames)
      .field("weaponPrices", &Weapon_Manager::weaponPrices)
      .field("weaponPrice", &Weapon_Manager::weaponPrice)
      .field("weaponPriceParent", &Weapon_Manager::weaponPriceParent)
      .field("notEnoughCash", &Weapon_Manager::notEnoughCash)
      .field("weaponPanel", &Weapon_Manager::weaponPanel)
      .field("parentObject", &Weapon_Manager::parentObject)
      .field("selectedBorder", &Weapon_Manager::selectedBorder)
      .field("locks", &Weapon_Manager::locks)
      .field("equippedMarker", &Weapon_Manager::equippedMarker)
      .message("CustomSelect", &Weapon_Manager::CustomSelect)
      .message("UpdateStatus", &Weapon_Manager::UpdateStatus)
      .message("BuyWeapon", &Weapon_Manager::BuyWeapon)
      .message("Equip", &Weapon_Manager::Equip)
      .message("Not_EnoughCashPanel", &Weapon_Manager::Not_EnoughCashPanel)
      .message("OpenParent", &Weapon_Manager::OpenParent)
      .message("CloseParent", &Weapon_Manager::CloseParent);
}

namespace {
// Returns a copy of the element, or the fallback when the index lies outside the list. With three
// entries in powerStat, weapon 3 reads as power 0, and a missing model or lock becomes a
// default-constructed reference instead of an out-of-range access.
template <class T>
T entry(const std::vector<T>& list, int index, T fallback = T()) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

// The stat goes in unscaled, so the slider's own range decides how full the bar looks.
void setBar(const Ref<engine::Slider>& bar, int value) {
  if (bar) bar->value = static_cast<float>(value);
}
}  // namespace

bool Weapon_Manager::owned(int index) { return WeaponOwnership::owned(index); }

void Weapon_Manager::start() {
  // Overwrites whatever is stored for weapon 0 on each start. It stands before UpdateStatus and
  // refreshLocks because both read ownership.
  engine::Prefs::setInt(GameKeys::composed(GameKeys::WeaponIsUnlock, 0), GameKeys::kWeaponZeroOwned);
  currentWeapon = 0;
  PlayerUi::setActive(notEnoughCash, false);
  UpdateStatus();
  refreshLocks();
}

// Goes over the whole list once at the start. Later changes affect the weapon on display, whose
// lock UpdateStatus switches by itself.
void Weapon_Manager::refreshLocks() {
  for (size_t i = 0; i < locks.size(); ++i) PlayerUi::setActive(locks[i], !owned(static_cast<int>(i)));
}

void Weapon_Manager::CustomSelect(int index) {
  // The name list decides how many weapons exist: with 12 names, 0 to 11 are accepted and 12 falls
  // back to 0. The analytics call below therefore reports the corrected index, not the requested
  // one.
  if (index < 0 || index >= weaponCount()) {
    engine::Log::info("Weapon_Manager: no weapon " + std::to_string(index) + " in the shop, showing weapon 0");
    index = 0;
  }
  currentWeapon = index;
  UpdateStatus();
  if (Analyticsmanager::instance) Analyticsmanager::instance->GunsTrackingMenu(currentWeapon);
}

void Weapon_Manager::UpdateStatus() {
  const int w = currentWeapon;
  const bool isOwned = owned(w);
  PlayerUi::setActive(equiped, isOwned);
  PlayerUi::setActive(buy, !isOwned);
  PlayerUi::setActive(weaponPriceParent, !isOwned);
  // The label keeps its old text for an owned weapon, which is harmless to the display because its
  // parent was hidden just above.
  if (!isOwned) UiText::show(weaponPrice, std::to_string(entry(weaponPrices, w)));
  PlayerUi::setActive(entry(locks, w), !isOwned);
  // Owning is not enough: browsing to another owned weapon hides the marker, since the stored
  // choice still names the equipped one.
  PlayerUi::setActive(equippedMarker, isOwned && GameKeys::get(GameKeys::Weapon) == w);
  setBar(power, entry(powerStat, w));
  setBar(damage, entry(damageStat, w));
  setBar(grip, entry(gripStat, w));
  setBar(range, entry(rangeStat, w));
  UiText::show(weaponsNameText, entry(weaponNames, w));
  UiText::show(entry(specsValue, 0), std::to_string(entry(damageStat, w)));
  UiText::show(entry(specsValue, 1), std::to_string(entry(gripStat, w)));
  UiText::show(entry(specsValue, 2), std::to_string(entry(rangeStat, w)));
  UiText::show(entry(specsValue, 3), std::to_string(entry(powerStat, w)));
  // Hide every model first and show the chosen one last, so the previous weapon does not stay
  // visible beside it. An index past the end of the model list leaves none shown.
  for (const auto& model : weapons) PlayerUi::setActive(model, false);
  for (size_t i = 0; i < selectedBorder.size(); ++i) PlayerUi::setActive(selectedBorder[i], static_cast<int>(i) == w);
  PlayerUi::setActive(entry(weapons, w), true);
}

void Weapon_Manager::BuyWeapon() {
  if (owned(currentWeapon)) return;
  const int price = entry(weaponPrices, currentWeapon);
  const int cash = GameKeys::get(GameKeys::Cash);
  // A damaged (negative) balance or price never buys anything.
  if (price < 0 || cash < 0 || cash < price) {
    startRoutine(notEnoughCashRoutine());
    return;
  }
  // The check above guarantees a result of zero or more: 1200 coins and a price of 500 leave 700,
  // and exactly 500 coins leave 0.
  GameKeys::set(GameKeys::Cash, cash - price);
  engine::Prefs::setInt(GameKeys::composed(GameKeys::WeaponIsUnlock, currentWeapon), GameKeys::kWeaponBought);
  // Must follow both writes: it reads ownership again to swap the buy button for the equip state
  // and to drop the price and the lock.
  UpdateStatus();
  if (MenuManager* menu = MenuManager::Instance()) menu->CashShown();
}

// The notice comes up one frame after the refused purchase and hides itself after
// kNotEnoughSeconds.
engine::Routine Weapon_Manager::notEnoughCashRoutine() {
  co_await engine::nextFrame();
  PlayerUi::setActive(notEnoughCash, true);
  co_await engine::wait(kNotEnoughSeconds);
  PlayerUi::setActive(notEnoughCash, false);
}

void Weapon_Manager::Equip() {
  if (!owned(currentWeapon)) return;
  // Stored before UpdateStatus, which compares this key with the weapon on display to show the
  // equipped marker.
  GameKeys::set(GameKeys::Weapon, currentWeapon);
  if (Setting* setting = Setting::Instance()) setting->ClickAudio(Setting::kEquipClick);
  UpdateStatus();
  if (Analyticsmanager::instance) Analyticsmanager::instance->GunsTrackingMenu(currentWeapon);
  CloseParent();
  if (MenuManager* menu = MenuManager::Instance()) menu->EnablePanel(MenuManager::AfterEquipPanel);
}

// Swaps the notice for the shop, switching on both the panel and its parent.
void Weapon_Manager::Not_EnoughCashPanel() {
  PlayerUi::setActive(notEnoughCash, false);
  PlayerUi::setActive(weaponPanel, true);
  PlayerUi::setActive(parentObject, true);
}

void Weapon_Manager::OpenParent() { PlayerUi::setActive(parentObject, true); }
void Weapon_Manager::CloseParent() { PlayerUi::setActive(parentObject, false); }

GF_REGISTER_COMPONENT(Weapon_Manager, "Weapon_Manager");
