#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Reflection.h"

/// One slot of a daily-reward list: coins, or a weapon, grenades or experience.
struct Rewarditem {
  std::string rewardName;
  /// The slot's icon: a sprite name of the UI.
  std::string rewardicons;
  bool weapon = false;
  bool grenades = false;
  bool xp = false;
  /// Gun index for a weapon, amount for grenades and experience.
  int index = 0;
  int cashReward = 0;

  static void reflect(engine::RecordBuilder<Rewarditem>& r);
};

/// One reward list: an item per slot.
struct Week {
  std::vector<Rewarditem> Rewarditems;

  static void reflect(engine::RecordBuilder<Week>& r);
};
