/*
 * Runs the daily calendar from three stored keys: the current day, the time of the last advance
 * and whether the day's reward was claimed. Enabling the panel loads them and lets `status` open
 * the next day if the wait is over; `update` does the same while the panel stays open, but only
 * after a claim. `Claim` pays out and marks the day, yet does not restart the wait, which runs
 * from the last advance.
 */
#include "front_end/SevenDayReward.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "front_end/RefAt.h"
#include "front_end/RewardClock.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toast.h"

namespace {

// A missing image or an index outside either list leaves the current sprite in place.
void setSprite(const std::vector<UiImageRef>& images, int i, const std::vector<std::string>& sprites, int s) {
  engine::GameObject* object = refAt(images, i);
  auto* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (image && s >= 0 && s < static_cast<int>(sprites.size())) image->sprite = sprites[static_cast<size_t>(s)];
}

}  // namespace

void SevenDayReward::reflect(engine::TypeBuilder<SevenDayReward>& t) {
  t.field("claimButtons", &SevenDayReward::claimButtons)
      .field("checkImage", &SevenDayReward::checkImage)
      .field("bgImage", &SevenDayReward::bgImage)
      .field("checkSprite", &SevenDayReward::checkSprite)
      .field("bgSprites", &SevenDayReward::bgSprites)
      .field("timerText", &SevenDayReward::timerText)
      .field("coins", &SevenDayReward::coins)
      .field("gems", &SevenDayReward::gems)
      .message("Claim", &SevenDayReward::Claim);
}

void SevenDayReward::onEnable() {
  currentDay = GameKeys::get(GameKeys::CurrentDay);
  // With no buttons the limit is still 1, so day 0 stays valid.
  if (currentDay < 0 || currentDay >= std::max(dayCount(), 1)) {
    engine::Log::info("CurrentDay " + std::to_string(currentDay) + " is outside the calendar; back to day 0");
    currentDay = 0;
  }
  const auto stored = RewardClock::read(GameKeys::LastRewardTime);
  // A missing time starts the wait now, in memory only; an advance or a claim writes it.
  lastRewardTime = stored ? *stored : engine::WallClockNow::now();
  status();
  showCounters();
}

int64_t SevenDayReward::secondsSinceAdvance() {
  // The clock went back: the wait runs until it has passed the last advance again, so that
  // moving it forward later cannot skip a day's wait.
  const engine::WallTime now = engine::WallClockNow::now();
  return std::max<int64_t>(0, now.utcSeconds - lastRewardTime.utcSeconds);
}

// Needs no floor at 0: a time in the future gives a negative difference, which is below the wait
// anyway.
bool SevenDayReward::CheckReward() const {
  return engine::WallClockNow::now().utcSeconds - lastRewardTime.utcSeconds >= kTimeBetweenRewards;
}

// Advances whether or not the old day was claimed, and wraps after the last button: with seven,
// day 6 leads to day 0.
void SevenDayReward::status() {
  if (secondsSinceAdvance() >= kTimeBetweenRewards) {
    // One day at most, however long the player was away.
    currentDay = (currentDay + 1) % std::max(dayCount(), 1);
    lastRewardTime = engine::WallClockNow::now();
    GameKeys::set(GameKeys::CurrentDay, currentDay);
    GameKeys::set(GameKeys::LastRewardTime, engine::formatIso8601(lastRewardTime));
    GameKeys::set(GameKeys::RewardClaimed, 0);
  }
  // Earlier days stay pressable too; `Claim` decides what a press does.
  for (int i = 0; i < dayCount(); ++i)
    if (engine::Button* b = refAt(claimButtons, i)) b->interactable = i <= currentDay;
  drawDays(false);
}

// With `currentDay` 2, days 0 and 1 are drawn as taken, and day 2 as well once `claimedToday` is
// true.
void SevenDayReward::drawDays(bool claimedToday) {
  const int last = dayCount() - 1;
  const int takenUpTo = claimedToday ? currentDay : currentDay - 1;
  for (int i = 0; i < dayCount(); ++i) {
    const bool taken = i <= takenUpTo;
    setSprite(checkImage, i, checkSprite, taken ? 1 : 0);
    setSprite(bgImage, i, bgSprites, i == last ? (taken ? 3 : 2) : (taken ? 1 : 0));
  }
}

void SevenDayReward::update() {
  // The next day opens while the panel is on show, not only when it is opened again.
  if (GameKeys::get(GameKeys::RewardClaimed) == 1 && CheckReward()) status();
  if (!timerText) return;
  // Read again because `status` may just have cleared it, which hides the countdown in the same
  // frame.
  const bool claimed = GameKeys::get(GameKeys::RewardClaimed) == 1;
  timerText->setActive(claimed);
  if (claimed)
    UiText::show(timerText, "Come Back After :" + ConvertSecondsToTime(static_cast<double>(
                                RewardClock::remaining(kTimeBetweenRewards, secondsSinceAdvance()))));
}

// Pays only for the current day, once. Before the claim another day's button shows a toast; after
// it, that button does nothing.
void SevenDayReward::Claim(int i) {
  GameKeys::set(GameKeys::CurrentDay, currentDay);
  const bool claimed = GameKeys::get(GameKeys::RewardClaimed) == 1;
  if (i == currentDay && !claimed) {
    GameKeys::set(GameKeys::RewardClaimed, 1);
    // Stores the time of the last advance, not of the claim, so claiming late does not push the
    // next day back.
    GameKeys::set(GameKeys::LastRewardTime, engine::formatIso8601(lastRewardTime));
    GameKeys::set(GameKeys::FirstTimeReward, 1);
    grant(i);
    drawDays(true);
  } else if (i != currentDay && !claimed) {
    engine::Toast::show("Take Current day reward");
  } else if (i == currentDay) {
    const int64_t left = secondsLeft();
    if (left > 0) engine::Toast::show("Come Back after " + ConvertSecondsToTime(static_cast<double>(left)));
    else status();
  }
}

void SevenDayReward::grant(int day) {
  if (day >= 0 && day < static_cast<int>(std::size(kDayCoins))) GameKeys::add(GameKeys::Coins, kDayCoins[day]);
  // The gems belong to the last entry of the coin table, not to the last button: day 6 gives 3000
  // coins and 15 gems.
  if (day == static_cast<int>(std::size(kDayCoins)) - 1) GameKeys::add(GameKeys::Gems, kLastDayGems);
  showCounters();
}

void SevenDayReward::showCounters() {
  UiText::show(coins, GetAbreviation(GameKeys::get(GameKeys::Coins)));
  UiText::show(gems, std::to_string(GameKeys::get(GameKeys::Gems)));
}

std::string SevenDayReward::GetAbreviation(int value) {
  // Zero and below are shown as they are (a damaged store must not read as thousands).
  int p = 0;
  if (value >= 1) {
    const int digits = static_cast<int>(std::to_string(value).size());
    // Rounds the digit count down to a multiple of three, leaving one to three digits before the
    // point: 12000 has 5 digits, so p is 3 and it reads "12.0K". An int has at most 10 digits, so
    // p stops at 9.
    p = digits % 3 == 0 ? digits - 3 : digits - digits % 3;
  }
  const double scaled = static_cast<double>(value) / std::pow(10.0, p);
  const char* suffix = p == 3 ? "K" : p == 6 ? "M" : p == 9 ? "B" : "";
  char text[48];
  std::snprintf(text, sizeof text, "%.1f%s", scaled, suffix);
  return text;
}

// Drops the fraction: 59.9 reads "00:00:59".
std::string SevenDayReward::ConvertSecondsToTime(double seconds) {
  return RewardClock::hhmmss(static_cast<int64_t>(seconds));
}

GF_REGISTER_COMPONENT(SevenDayReward, "SevenDayReward");
