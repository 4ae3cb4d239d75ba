/*
 * Runs a calendar of reward slots on top of the preference store, where the current slot, the
 * active list, the last claim time and each slot's ready and claimed markers are kept. Init turns
 * that stored state into widgets, and poll compares the clock with the claim time and opens the
 * slot once 23 hours have passed. A claim marks the slot, pays its item, moves the index on and
 * restarts the wait. Readiness has two forms: isRewardReady tells poll and the countdown whether
 * to keep working, while the stored ready marker decides whether a claim pays.
 */
#include "front_end/DailyReward.h"

#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "front_end/MenuManager.h"
#include "front_end/RefAt.h"
#include "front_end/RewardClock.h"
#include "front_end/Weapon_Manager.h"
#include "game_flow/GameKeys.h"
#include "game_flow/SceneInstance.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toast.h"
#include "services/AdsManager.h"
#include "services/Analyticsmanager.h"

using engine::GameObject;
using engine::Ref;

namespace {

// 23.0 * 3600.0 gives 82800 seconds, the whole-second form of the wait used by the countdown and
// by AdvanceDay.
constexpr int64_t kPeriodSeconds = static_cast<int64_t>(DailyReward::kNextRewardHours * 3600.0);

// Null is accepted, so a slot with no such object assigned is simply skipped.
void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

void setInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

Ref<DailyReward> DailyReward::localInstance;

DailyReward* DailyReward::Instance() { return SceneInstance::cached(localInstance); }

void DailyReward::reflect(engine::TypeBuilder<DailyReward>& t) {
  t.field("rewardButton", &DailyReward::rewardButton)
      .field("LockButton", &DailyReward::LockButton)
      .field("SelectedButton", &DailyReward::SelectedButton)
      .field("Collected", &DailyReward::Collected)
      .field("Weeks", &DailyReward::Weeks)
      .field("dailyImage", &DailyReward::dailyImage)
      .field("dailyReward", &DailyReward::dailyReward)
      .field("Debug", &DailyReward::Debug)
      .field("ClaimBtn", &DailyReward::ClaimBtn)
      .field("RewardedClaimBtn", &DailyReward::RewardedClaimBtn)
      .field("Hrs", &DailyReward::Hrs)
      .field("Min", &DailyReward::Min)
      .field("Sec", &DailyReward::Sec)
      .field("time", &DailyReward::time)
      .field("advanceDebug", &DailyReward::advanceDebug)
      .field("selectedColor", &DailyReward::selectedColor)
      .message("Init", &DailyReward::Init)
      .message("OnClaimButtonClick", &DailyReward::OnClaimButtonClick)
      .message("ClaimByRewarded", &DailyReward::ClaimByRewarded)
      .message("ShowRewarded", &DailyReward::ShowRewarded)
      .message("Hide", &DailyReward::Hide)
      .message("Display", &DailyReward::Display)
      .message("AdvanceHour", &DailyReward::AdvanceHour)
      .message("AdvanceDay", &DailyReward::AdvanceDay);
}

void DailyReward::awake() { Init(); }

void DailyReward::start() { startRoutine(poll()); }

// List 0 sets the slot count for both lists, so items of list 1 beyond that count are not shown.
int DailyReward::slotCount() const { return Weeks.empty() ? 0 : static_cast<int>(Weeks[0].Rewarditems.size()); }

// Falls back to list 0 when the stored week is nonzero but only one list exists, and returns null
// when there are none.
const Week* DailyReward::activeList() const {
  if (Weeks.empty()) return nullptr;
  const bool second = GameKeys::get(GameKeys::Week) != 0 && Weeks.size() > 1;
  return &Weeks[second ? 1 : 0];
}

void DailyReward::Init() {
  const int slots = slotCount();
  nextRewardIndex = GameKeys::get(GameKeys::NextRewardIndex);
  // With 7 slots a stored 7 goes back to 0. With no slots the bound becomes 1, so index 0 still
  // passes.
  if (nextRewardIndex < 0 || nextRewardIndex >= std::max(slots, 1)) {
    engine::Log::info("Next_Reward_Index " + std::to_string(nextRewardIndex) + " is outside the " +
                      std::to_string(slots) + " slots; back to slot 0");
    nextRewardIndex = 0;
    // The claim grants the stored slot: store the one shown.
    GameKeys::set(GameKeys::NextRewardIndex, 0);
  }
  // First run: slot 0 is marked ready although no time has passed. The checkTime call at the end
  // then finds about 0 hours elapsed, but the stored marker keeps the claim button up. With `time`
  // set no timestamp is written here; the first claim stores it.
  if (!RewardClock::read(GameKeys::RewardClaimDatetime)) {
    if (!time) GameKeys::set(GameKeys::RewardClaimDatetime, RewardClock::nowText());
    ActivateReward();
  }
  const Week* list = activeList();
  for (int i = 0; i < slots; ++i) {
    // The active list may be shorter than list 0; slots past its end keep the icon and text they
    // already have.
    if (list && i < static_cast<int>(list->Rewarditems.size())) {
      const Rewarditem& item = list->Rewarditems[static_cast<size_t>(i)];
      GameObject* icon = refAt(dailyImage, i);
      if (auto* image = icon ? icon->getComponent<engine::Image>() : nullptr) image->sprite = item.rewardicons;
      UiText::show(refAt(dailyReward, i), item.rewardName);
    }
    setActive(refAt(SelectedButton, nextRewardIndex), true);
    setActive(refAt(LockButton, nextRewardIndex), false);
    // The checks below run from weakest to strongest: ready or not, then claimed, then the
    // calendar's start. A claimed slot still has its ready marker, so the claimed check must come
    // later to switch its button off again.
    if (GameKeys::has(GameKeys::composed(GameKeys::ReadyForClaim, i))) {
      setInteractable(refAt(rewardButton, i), true);
      UiText::tint(refAt(SelectedButton, i), selectedColor);
    } else {
      setInteractable(refAt(rewardButton, i), false);
      // The current slot keeps its highlight while it waits, so the player sees which one comes
      // next.
      if (i != nextRewardIndex) setActive(refAt(SelectedButton, i), false);
      // Slots ahead stay locked, also after the calendar starts over.
      setActive(refAt(LockButton, i), i != nextRewardIndex);
      setActive(refAt(Collected, i), false);
    }
    if (GameKeys::has(GameKeys::composed(GameKeys::Claimed, i))) {
      setInteractable(refAt(rewardButton, i), false);
      setActive(refAt(Collected, i), true);
      setActive(refAt(SelectedButton, i), false);
      setActive(refAt(LockButton, i), false);
    }
    // At slot 0 a new round begins: its lock is open and no slot shows as collected.
    if (nextRewardIndex == 0) {
      setActive(refAt(LockButton, 0), false);
      setActive(refAt(Collected, i), false);
    }
  }
  // Checked at once either way, so the menu knows at start whether to offer the panel.
  checkTime();
  if (Debug) Debug->setActive(advanceDebug);
}

// Fractions are kept, so 82799 seconds is still just under 23 hours and the slot stays closed.
double DailyReward::hoursSinceClaim() const {
  return static_cast<double>(RewardClock::secondsSince(GameKeys::RewardClaimDatetime)) / 3600.0;
}

engine::Routine DailyReward::poll() {
  for (;;) {
    // Waits in real time, so the check does not depend on the game's time scale.
    co_await engine::waitRealtime(kCheckForRewardSeconds);
    // An open slot needs no more checks until a claim clears the flag through DeactivateReward.
    if (isRewardReady) continue;
    if (hoursSinceClaim() < kNextRewardHours) {
      DeactivateReward();
    } else {
      UiText::show(Hrs, "0");
      UiText::show(Min, "0");
      UiText::show(Sec, "0");
      ActivateReward();
    }
  }
}

void DailyReward::checkTime() {
  const double hours = hoursSinceClaim();
  if (hours < kNextRewardHours) {
    // Whole hours, rounded down: 5.5 hours after the claim leaves 17.5, shown and stored as 17.
    const int left = static_cast<int>(kNextRewardHours - hours);
    GameKeys::set(GameKeys::NotifyTime, left);
    UiText::show(Hrs, std::to_string(left));
    DeactivateReward();
  } else {
    UiText::show(Hrs, "24 Hrs");
    ActivateReward();
  }
}

void DailyReward::update() {
  if (!isRewardReady && time) showCountdown();
}

void DailyReward::showCountdown() {
  // The time left to the next slot, so the read-out counts down and stops at zero.
  const int64_t left = RewardClock::remaining(kPeriodSeconds, RewardClock::secondsSince(GameKeys::RewardClaimDatetime));
  // 3725 seconds left reads as 1, 2 and 5.
  UiText::show(Hrs, std::to_string(left / 3600));
  UiText::show(Min, std::to_string(left / 60 % 60));
  UiText::show(Sec, std::to_string(left % 60));
}

void DailyReward::ActivateReward() {
  isRewardReady = true;
  setInteractable(refAt(rewardButton, nextRewardIndex), true);
  UiText::tint(refAt(SelectedButton, nextRewardIndex), selectedColor);
  setActive(refAt(LockButton, nextRewardIndex), false);
  // The marker outlives the session, so a slot that opened stays claimable after a restart until
  // the calendar is reset.
  engine::Prefs::setString(GameKeys::composed(GameKeys::ReadyForClaim, nextRewardIndex), GameKeys::ReadyForClaim.marker);
  setActive(ClaimBtn.get(), true);
  setActive(RewardedClaimBtn.get(), false);
}

void DailyReward::DeactivateReward() {
  isRewardReady = false;
  // A slot that is marked ready keeps its claim button even though the flag is now false. Callers
  // must therefore set nextRewardIndex to the slot they mean first.
  if (GameKeys::has(GameKeys::composed(GameKeys::ReadyForClaim, nextRewardIndex))) return;
  setActive(ClaimBtn.get(), false);
  setActive(RewardedClaimBtn.get(), true);
}

void DailyReward::OnClaimButtonClick() {
  const int slots = slotCount();
  int n = nextRewardIndex;
  // Only an unlocked, unclaimed slot pays: a second claim the same day finds the next slot locked.
  if (!slotUnlocked(n) || slots == 0) {
    engine::Log::info("daily reward: slot " + std::to_string(n) + " is not ready yet");
    return;
  }
  setInteractable(refAt(rewardButton, n), false);
  setActive(refAt(Collected, n), true);
  setActive(refAt(LockButton, n), false);
  // Marked before the payout, so the slot counts as used even when CheckRewardType finds no item
  // for it.
  engine::Prefs::setString(GameKeys::composed(GameKeys::Claimed, n), GameKeys::Claimed.marker);
  // Must run before the index or the week changes: it looks up the item through the stored
  // NextRewardIndex and the active list.
  CheckRewardType();
  if (n < slots - 1) {
    n = n + 1;
    nextRewardIndex = n;
    // Claiming slot 13 makes n 14, which selects list 1 and starts again at slot 0. The week is
    // written before the reset because Init, called from there, draws the active list.
    if (n == kSecondListSlot) {
      GameKeys::set(GameKeys::Week, 1);
      ResetDailyReward();
      n = nextRewardIndex;
    }
    selectOnly(n);
    setActive(refAt(LockButton, n), false);
  } else {
    // The last slot was claimed, for example slot 6 of 7, so list 0 starts over.
    GameKeys::set(GameKeys::Week, 0);
    n = 0;
    ResetDailyReward();
  }
  // Set before DeactivateReward, which would otherwise find the ready marker of the slot just
  // claimed and leave the claim button showing.
  nextRewardIndex = n;
  GameKeys::set(GameKeys::NextRewardIndex, n);
  GameKeys::set(GameKeys::RewardClaimDatetime, RewardClock::nowText());
  DeactivateReward();
}

// Both markers are needed, because claiming does not delete the ready one.
bool DailyReward::slotUnlocked(int slot) const {
  return GameKeys::has(GameKeys::composed(GameKeys::ReadyForClaim, slot)) &&
         !GameKeys::has(GameKeys::composed(GameKeys::Claimed, slot));
}

void DailyReward::selectOnly(int slot) {
  for (const auto& s : SelectedButton) setActive(s.get(), false);
  setActive(refAt(SelectedButton, slot), true);
  UiText::tint(refAt(SelectedButton, slot), selectedColor);
}

void DailyReward::CheckRewardType() {
  const Week* list = activeList();
  const int slot = GameKeys::get(GameKeys::NextRewardIndex);
  if (!list || slot < 0 || slot >= static_cast<int>(list->Rewarditems.size())) {
    engine::Log::info("daily reward: no item for slot " + std::to_string(slot) + "; nothing granted");
    return;
  }
  const Rewarditem& item = list->Rewarditems[static_cast<size_t>(slot)];
  // item.index is read according to the item's flags: a weapon's index, or the value stored for
  // grenades or XP.
  if (item.weapon) {
    rewardGunIndex = item.index;
    engine::Prefs::setInt(GameKeys::composed(GameKeys::DailyRewardGun, item.index), GameKeys::kDailyRewardGunMarker);
    // A weapon reward is the weapon itself: the shop shows it owned from now on.
    Weapon_Manager* shop = Weapon_Manager::Instance();
    // The bounds leave out weapon 0 and any index past the shop's price list; those get no unlock
    // entry.
    if (shop && item.index > 0 && item.index < static_cast<int>(shop->weaponPrices.size()))
      engine::Prefs::setInt(GameKeys::composed(GameKeys::WeaponIsUnlock, item.index), GameKeys::kWeaponBought);
    if (shop) shop->UpdateStatus();
  }
  if (item.grenades) GameKeys::set(GameKeys::Grenades, item.index);
  // An XP item ends here without cash, while weapon and grenade items go on to receive their
  // cashReward too.
  if (item.xp) {
    GameKeys::set(GameKeys::XP, item.index);
    return;
  }
  GameKeys::add(GameKeys::Cash, item.cashReward);
  if (MenuManager* menu = MenuManager::Instance()) menu->CashShown();
}

void DailyReward::ResetDailyReward() {
  // The button count is the bound here, so rewardButton needs an entry for every slot; otherwise
  // markers of the remaining slots would survive the restart.
  for (size_t i = 0; i < rewardButton.size(); ++i) {
    engine::Prefs::deleteKey(GameKeys::composed(GameKeys::ReadyForClaim, static_cast<int>(i)));
    engine::Prefs::deleteKey(GameKeys::composed(GameKeys::Claimed, static_cast<int>(i)));
  }
  nextRewardIndex = 0;
  GameKeys::set(GameKeys::NextRewardIndex, 0);
  // Stored before Init, so that Init does not take its first-run branch and slot 0 waits the full
  // period.
  GameKeys::set(GameKeys::RewardClaimDatetime, RewardClock::nowText());
  DeactivateReward();
  Init();
}

void DailyReward::ClaimByRewarded() {
  // Writes the ready marker first, since OnClaimButtonClick refuses a slot without one. This is
  // how the wait is skipped.
  ActivateReward();
  OnClaimButtonClick();
  dailyRewarded = false;
  if (Analyticsmanager* analytics = Analyticsmanager::instance.get())
    analytics->CustomEvent("DailyReward" + std::to_string(nextRewardIndex));
  for (const auto& s : SelectedButton) setActive(s.get(), false);
}

void DailyReward::ShowRewarded() {
  if (!engine::Application::internetReachable()) return;
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  // Stays true while the request is open; ClaimByRewarded clears it after paying and giveUp clears
  // it otherwise.
  dailyRewarded = true;
  // The video may end after the menu is gone; the reference then reads null and nothing is paid.
  engine::Ref<DailyReward> self(this);
  auto giveUp = [self] { if (self) self->dailyRewarded = false; };
  ads->ShowRewarded([self] { if (self) self->ClaimByRewarded(); }, giveUp, {}, giveUp);
}

void DailyReward::Hide() {
  if (MenuManager* menu = MenuManager::Instance()) menu->EnablePanel(MenuManager::FirstPanel);
}

void DailyReward::Display() {
  if (MenuManager* menu = MenuManager::Instance()) menu->EnablePanel(MenuManager::DailyRewardPanel);
  Init();
}

// An earlier claim time makes more time appear to have passed. With no stored claim it counts back
// from now.
void DailyReward::moveClaimBack(int64_t seconds) {
  auto claim = RewardClock::read(GameKeys::RewardClaimDatetime);
  engine::WallTime t = claim ? *claim : engine::WallClockNow::now();
  t.utcSeconds -= seconds;
  GameKeys::set(GameKeys::RewardClaimDatetime, engine::formatIso8601(t));
  // With `time` on, the per-frame countdown and poll pick up the new claim time by themselves.
  if (!time) checkTime();
}

void DailyReward::AdvanceHour() { moveClaimBack(3600); }
void DailyReward::AdvanceDay() { moveClaimBack(kPeriodSeconds); }

void DailyReward::onDisable() {
  // The gun marker lasts only until this component is disabled; -1 means no weapon was granted, so
  // there is nothing to delete. The unlock entry stays.
  if (rewardGunIndex >= 0) engine::Prefs::deleteKey(GameKeys::composed(GameKeys::DailyRewardGun, rewardGunIndex));
}

GF_REGISTER_COMPONENT(DailyReward, "DailyReward");
