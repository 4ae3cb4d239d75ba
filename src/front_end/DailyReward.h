#pragma once
#include <string>
#include <vector>

#include "front_end/Rewarditem.h"
#include "game_flow/UiText.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Button;
}

/// The timed daily reward of the menu: a row of slots from one of two reward lists; the next
/// slot unlocks 23 hours after the last claim. All of its state lives in the preference store.
class DailyReward : public engine::Component {
 public:
  static constexpr double kNextRewardHours = 23.0;
  static constexpr float kCheckForRewardSeconds = 1.0f;
  /// Reaching this slot switches to reward list 1 and restarts the calendar.
  static constexpr int kSecondListSlot = 14;

  static engine::Ref<DailyReward> localInstance;
  static DailyReward* Instance();

  std::vector<engine::Ref<engine::Button>> rewardButton;
  std::vector<engine::Ref<engine::GameObject>> LockButton;
  std::vector<engine::Ref<engine::GameObject>> SelectedButton;
  std::vector<engine::Ref<engine::GameObject>> Collected;
  std::vector<Week> Weeks;
  std::vector<UiImageRef> dailyImage;
  std::vector<UiTextRef> dailyReward;
  engine::Ref<engine::GameObject> Debug;
  engine::Ref<engine::GameObject> ClaimBtn;
  engine::Ref<engine::GameObject> RewardedClaimBtn;
  UiTextRef Hrs;
  UiTextRef Min;
  UiTextRef Sec;
  /// Counts down every frame instead of once per check.
  bool time = false;
  bool advanceDebug = false;
  bool isRewardReady = false;
  bool dailyRewarded = false;
  engine::Color selectedColor{1.0f, 0.82f, 0.25f, 1.0f};

  /// Rebuilds the panel from the stored state.
  void Init();
  /// Claims the ready slot (the panel's claim button).
  void OnClaimButtonClick();
  /// Claims the next slot at once; the rewarded advertisement's completion calls it.
  void ClaimByRewarded();
  /// The rewarded-claim button: asks for the advertisement when the network is there.
  void ShowRewarded();
  void Hide();
  void Display();
  /// Debug controls: the last claim one hour / one period earlier.
  void AdvanceHour();
  void AdvanceDay();

  /// Slots per list: the item count of reward list 0.
  int slotCount() const;
  int currentSlot() const { return nextRewardIndex; }

  static void reflect(engine::TypeBuilder<DailyReward>& t);
  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void ActivateReward();
  void DeactivateReward();
  void CheckRewardType();
  void ResetDailyReward();
  void checkTime();
  engine::Routine poll();
  /// Hours since the last claim; 0 when none is stored.
  double hoursSinceClaim() const;
  void showCountdown();
  void moveClaimBack(int64_t seconds);
  const Week* activeList() const;
  void selectOnly(int slot);
  bool slotUnlocked(int slot) const;

  int nextRewardIndex = 0;
  int rewardGunIndex = -1;
};
