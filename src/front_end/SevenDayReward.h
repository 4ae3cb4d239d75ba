#pragma once
#include <string>
#include <vector>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"
#include "platform/core/WallClock.h"

namespace engine {
class Button;
}

/// The seven-day calendar: one button per day, its own "Coins" and "Gems" counters, a day that
/// advances once 22 h 59 min have passed since the last advance, a countdown and toasts.
class SevenDayReward : public engine::Component {
 public:
  static constexpr int64_t kTimeBetweenRewards = 82740;
  /// "Coins" granted by day; the last day adds gems as well.
  static constexpr int kDayCoins[] = {400, 800, 1200, 1600, 2000, 2500, 3000};
  static constexpr int kLastDayGems = 15;

  std::vector<engine::Ref<engine::Button>> claimButtons;
  std::vector<UiImageRef> checkImage;
  std::vector<UiImageRef> bgImage;
  /// 0 open, 1 taken.
  std::vector<std::string> checkSprite;
  /// 0 open day, 1 taken day, 2 open last day, 3 taken last day.
  std::vector<std::string> bgSprites;
  UiTextRef timerText;
  UiTextRef coins;
  UiTextRef gems;

  /// The claim of day button `i` (bound per button in the scene).
  void Claim(int i);
  /// True when the wait since the last advance has run out.
  bool CheckReward() const;
  int currentDayShown() const { return currentDay; }

  /// "400.0", "4.0K", "2.5K", "1.2M".
  static std::string GetAbreviation(int value);
  /// Whole hours, minutes and seconds: "22:59:00".
  static std::string ConvertSecondsToTime(double seconds);

  static void reflect(engine::TypeBuilder<SevenDayReward>& t);
  void onEnable() override;
  void update() override;

 private:
  void status();
  void grant(int day);
  void drawDays(bool claimedToday);
  void showCounters();
  int64_t secondsSinceAdvance();
  int64_t secondsLeft() { return kTimeBetweenRewards - secondsSinceAdvance(); }
  int dayCount() const { return static_cast<int>(claimButtons.size()); }

  int currentDay = 0;
  engine::WallTime lastRewardTime;
};
