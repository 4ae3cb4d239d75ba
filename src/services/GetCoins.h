#pragma once
#include "platform/core/Component.h"

/// The menu's free-coins offer: a rewarded ad watched to the end pays `rewardCoins`.
class GetCoins : public engine::Component {
 public:
  int rewardCoins = 200;

  static void reflect(engine::TypeBuilder<GetCoins>& t);
  /// The "WATCH" button of the free-coins panel.
  void Btn_GetFreeCoins();
  /// Credits the reward and refreshes the menu's coin labels.
  void RewardCoins();
};
