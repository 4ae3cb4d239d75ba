/*
 * Binds the fields of a reward slot and of a reward list to their serialized names. A Week nests
 * its slots under "Rewarditems", so both bindings together describe one stored list.
 */
#include "front_end/Rewarditem.h"

void Rewarditem::reflect(engine::RecordBuilder<Rewarditem>& r) {
  r.field("rewardName", &Rewarditem::rewardName)
      .field("rewardicons", &Rewarditem::rewardicons)
      .field("weapon", &Rewarditem::weapon)
      .field("grenades", &Rewarditem::grenades)
      .field("xp", &Rewarditem::xp)
      .field("index", &Rewarditem::index)
      .field("cashReward", &Rewarditem::cashReward);
}

void Week::reflect(engine::RecordBuilder<Week>& r) { r.field("Rewarditems", &Week::Rewarditems); }
