#pragma once
#include <vector>

#include "platform/core/Component.h"

class machinegun;

/// Zombie mode's resupply: every wave the player survives fills the reserve of each rifle it
/// carries back to what the rifle started the level with, and a rifle left with no round at all
/// gets its reserve back after `dryDelay` seconds. Zombie levels have no soldiers to drop
/// ammunition, and a wave that cannot be finished for want of rounds would never end.
class ZombieWaveSupply : public engine::Component {
 public:
  float dryDelay = 4.0f;

  static void reflect(engine::TypeBuilder<ZombieWaveSupply>& t);
  void start() override;
  void update() override;

 private:
  struct Stock {
    engine::Ref<machinegun> rifle;
    int reserve = 0;
  };
  void restock(const char* why);

  std::vector<Stock> stock_;
  int wavesSeen_ = 0;
  float dryFor_ = 0.0f;
};
