/*
 * Keeps one weapon holder active out of a list and records its slot in currentweapon, which the
 * switching, hiding, scope and knife code all read. awake turns the holders off and picks the
 * slot, and start brings it up a moment later. From then on SwitchWeapon is the way to another
 * slot, and it counts each change so that a knife strike in progress can tell whether its gun is
 * still wanted. update copies the ammunition and grenade counts to the HUD and starts the strike.
 */
#include "player/weaponselector.h"

#include <string>

#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/WeaponOwnership.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "player/PlayerInput.h"
#include "player/PunchHit.h"
#include "player/sniper.h"
#include "player/playercontroller.h"
#include "services/Analyticsmanager.h"

using namespace engine;

namespace {
constexpr int kSniperSlot = 7;
const Vec3 kWeaponDropOffset{0.0f, 0.8f, 1.0f};
const Vec3 kItemDropOffset{0.0f, 0.9f, 1.0f};
}  // namespace

Ref<weaponselector> weaponselector::LocalInstance;

weaponselector* weaponselector::Instance() { return SceneInstance::cached(LocalInstance); }

void weaponselector::reflect(TypeBuilder<weaponselector>& t) {
  t.requiredField("Weapons", &weaponselector::Weapons)
      .requiredField("AI_WeaponDrop", &weaponselector::AI_WeaponDrop)
      .field("grenade", &weaponselector::grenade)
      .field("lastGrenade", &weaponselector::lastGrenade)
      .field("hideweapons", &weaponselector::hideweapons)
      .field("currentAmmo", &weaponselector::currentAmmo)
      .field("totalMagSize", &weaponselector::totalMagSize)
      .field("grenadetext", &weaponselector::grenadetext)
      .field("currentammo", &weaponselector::currentammo)
      .field("AIM", &weaponselector::AIM)
      .requiredField("pickupGrenade", &weaponselector::pickupGrenade)
      .requiredField("pickupHealth", &weaponselector::pickupHealth)
      .field("weaponsMagSize", &weaponselector::weaponsMagSize)
      .message("SwitchWeapon", &weaponselector::SwitchWeapon)
      .message("WeaponSwitch", &weaponselector::WeaponSwitch)
      .message("ShowAim", &weaponselector::ShowAim)
      .message("HideWeapon", &weaponselector::HideWeapon)
      .message("UnhideWeapon", &weaponselector::UnhideWeapon);
}

// True only for a number inside the list whose holder is set, so a gap in Weapons is as invalid as
// −1.
bool weaponselector::validSlot(int slot) const {
  return slot >= 0 && slot < static_cast<int>(Weapons.size()) && Weapons[slot];
}

void weaponselector::awake() {
  playercontrol.reset(getComponent<playercontroller>());
  for (const auto& slot : Weapons)
    if (slot) slot->gameObject()->setActive(false);
  grenade = 10;
  // Sniper mode ignores the equipped weapon and takes the sniper slot.
  currentweapon = GameKeys::get(GameKeys::Mode) == PlayModes::Sniper ? kSniperSlot : WeaponOwnership::equipped();
  if (!validSlot(currentweapon)) {
    Log::warning("weaponselector: no weapon slot " + std::to_string(currentweapon) + ", showing slot 0");
    currentweapon = 0;
  }
  // Reported after the fallback to slot 0, so the number counted is the slot that will be shown.
  if (Analyticsmanager* analytics = Analyticsmanager::instance) analytics->GunsTrackingGame(currentweapon);
  HaveWeapons.assign(Weapons.size(), true);
  // Looked up once and kept; −1 turns the knife strike off in update.
  fistsSlot_ = findFistsSlot();
}

void weaponselector::start() { startRoutine(selectSlot()); }

Routine weaponselector::selectSlot() {
  // currentweapon is read after the wait, so a switch made within this tenth of a second is the
  // one activated.
  co_await wait(0.1f);
  activateSlot(currentweapon);
}

// Leaves the other holders as they are: SwitchWeapon turns them off beforehand, and UnhideWeapon
// brings back only the current one.
void weaponselector::activateSlot(int slot) {
  if (!validSlot(slot)) return;
  GameObject* holder = Weapons[slot]->gameObject();
  holder->setActive(true);
  holder->broadcastMessage("doNormal");
}

void weaponselector::update() {
  // The text is rewritten only on a change. oldAmmo starts at −1, so even a first count of 0 is
  // written.
  if (currentammo != oldAmmo) {
    oldAmmo = currentammo;
    PlayerUi::show(currentAmmo, std::to_string(currentammo));
  }
  // The second read-out is the reserve: what a reload can still bring, so running dry is seen
  // coming (a magazine size says nothing about that).
  if (reserveammo != oldReserve) {
    oldReserve = reserveammo;
    PlayerUi::show(totalMagSize, std::to_string(reserveammo));
  }
  PlayerUi::show(grenadetext, std::to_string(grenade));
  // The fists read "Knife" themselves; with any other weapon out they are brought up for it
  // (not under the pause panel, and not with a scope at the eye).
  if (!striking_ && fistsSlot_ >= 0 && currentweapon != fistsSlot_ && Time::timeScale() > 0.0f &&
      PlayerInput::buttonDown("Knife") && !scopedIn())
    startRoutine(knifeStrike());
}

bool weaponselector::scopedIn() const {
  // An invalid slot or a weapon without a sniper component gives null, which counts as not scoped.
  const sniper* rifle = validSlot(currentweapon) ? Weapons[currentweapon]->gameObject()->getComponentInChildren<sniper>() : nullptr;
  return rifle && rifle->zoomed();
}

int weaponselector::findFistsSlot() const {
  // The argument true makes the search take in inactive objects, needed because awake has just
  // turned the holders off.
  for (int slot = 0; slot < static_cast<int>(Weapons.size()); ++slot)
    if (Weapons[slot] && Weapons[slot]->gameObject()->getComponentInChildren<PunchHit>(true)) return slot;
  return -1;
}

Routine weaponselector::knifeStrike() {
  const int gun = currentweapon;
  const int fists = fistsSlot_;
  // Leaves before striking_ is set; otherwise the flag would stay on and block later strikes.
  if (!validSlot(fists)) co_return;
  striking_ = true;
  SwitchWeapon(fists);
  // Remembers the count just after the strike's own switch. If that made it 5 and a pickup makes
  // it 6 during the punch, the numbers differ and the gun is not brought back.
  const int mine = switches_;
  // The fists' first frame (their start) comes before the punch, or it would stop the clip.
  co_await nextFrame();
  // Checked again after the frame, as the slot may have changed. Without hands to punch with, the
  // strike skips the wait and goes straight back to the gun.
  PunchHit* hands = validSlot(fists) ? Weapons[fists]->gameObject()->getComponentInChildren<PunchHit>() : nullptr;
  if (hands && currentweapon == fists) {
    hands->strike();
    co_await wait(hands->strikeLength());
  }
  striking_ = false;
  // A pickup or a death in the meantime chose another weapon: that one stays.
  if (switches_ == mine && validSlot(gun)) SwitchWeapon(gun);
}

void weaponselector::SwitchWeapon(int i) {
  // A bad number changes nothing: the present weapon stays up and the switch is not counted.
  if (!validSlot(i)) {
    Log::warning("weaponselector: no weapon slot " + std::to_string(i) + " to switch to");
    return;
  }
  // The target's holder is turned off as well, so choosing the current slot again turns it off and
  // on.
  for (const auto& slot : Weapons)
    if (slot) slot->gameObject()->setActive(false);
  activateSlot(i);
  // Ends the HUD's reload display, which belonged to the weapon just put away.
  if (InGameProperties* hud = InGameProperties::Instance()) hud->ReloadEnd();
  currentweapon = i;
  ++switches_;
}

void weaponselector::WeaponSwitch(int i) { SwitchWeapon(i); }

void weaponselector::ShowAim(bool show) {
  // The aim button is an on-screen control: where fingers are not the way to play, the right
  // mouse button or trigger aims and the circle would only hide the scene.
  PlayerUi::setActive(AIM, Input::touchMode());
  InGameProperties* hud = InGameProperties::Instance();
  if (show) {
    if (hud) hud->CrosshairEnable();
  } else {
    // Undoes the call above, so with `show` false the button is hidden in touch mode too.
    PlayerUi::setActive(AIM, false);
    if (hud) hud->CrosshairDisable();
  }
}

// The offset is added along the world axes, whichever way `location` faces: health dropped at (2,
// 0, 5) appears at (2, 0.9, 6). An unset pickup or a null location drops nothing.
void weaponselector::dropAt(const Ref<GameObject>& pickup, Transform* location, const Vec3& offset) {
  if (!pickup || !location) return;
  instantiate(pickup.get(), location->position() + offset, Quat(1, 0, 0, 0));
}

void weaponselector::DropWeapon(Transform* location) {
  if (AI_WeaponDrop.empty()) {
    Log::warning("weaponselector: no weapon pickups to drop");
    return;
  }
  index = Random::range(0, static_cast<int>(AI_WeaponDrop.size()));
  dropAt(AI_WeaponDrop[index], location, kWeaponDropOffset);
}

void weaponselector::DropHealth(Transform* location) { dropAt(pickupHealth, location, kItemDropOffset); }

void weaponselector::DropGrenades(Transform* location) { dropAt(pickupGrenade, location, kItemDropOffset); }

Routine weaponselector::HideWeapon() {
  if (!validSlot(currentweapon)) co_return;
  Weapons[currentweapon]->gameObject()->broadcastMessage("doRetract");
  // Gives the retract 0.15 seconds to show before the holder goes inactive. currentweapon keeps
  // its value, so UnhideWeapon knows what to bring back.
  co_await wait(0.15f);
  if (validSlot(currentweapon)) Weapons[currentweapon]->gameObject()->setActive(false);
}

Routine weaponselector::UnhideWeapon() {
  co_await wait(0.15f);
  activateSlot(currentweapon);
}

GF_REGISTER_COMPONENT(weaponselector, "weaponselector");
