/*
 * Refills rifle reserves to the amounts recorded in start(), either when the spawner's wave number
 * rises or when an active rifle has stayed empty too long. Both cases go through restock(), which
 * also restarts the empty time.
 */
#include "game_flow/ZombieWaveSupply.h"

#include "Rotwalk/WaveSpawner.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "player/machinegun.h"
#include "player/weaponselector.h"

void ZombieWaveSupply::start() {
  const weaponselector* weapons = weaponselector::Instance();
  if (!weapons) return;
  for (machinegun* rifle : weapons->gameObject()->getComponentsInChildren<machinegun>(true))
    stock_.push_back({engine::Ref<machinegun>(rifle), rifle->ammo});
}

void ZombieWaveSupply::reflect(engine::TypeBuilder<ZombieWaveSupply>& t) {
  t.field("dryDelay", &ZombieWaveSupply::dryDelay);
}

void ZombieWaveSupply::update() {
  const Rotwalk::WaveSpawner* spawner = Rotwalk::WaveSpawner::Instance.get();
  // wavesSeen_ starts at 0, so reaching wave 1 already restocks; a jump of several waves restocks
  // once.
  if (spawner && spawner->_currentWave > wavesSeen_) {
    wavesSeen_ = spawner->_currentWave;
    restock("wave survived");
  }
  bool dry = false;
  for (const Stock& s : stock_)
    dry = dry || (s.rifle && s.rifle->gameObject()->activeInHierarchy() && s.rifle->ammo <= 0 && s.rifle->currentammo <= 0);
  // One frame without an empty active rifle resets the count.
  dryFor_ = dry ? dryFor_ + engine::Time::deltaTime() : 0.0f;
  if (dryFor_ > dryDelay) restock("out of rounds");
}

void ZombieWaveSupply::restock(const char* why) {
  // Only raises: with 90 recorded, 40 becomes 90 and 120 stays.
  for (const Stock& s : stock_)
    if (s.rifle && s.rifle->ammo < s.reserve) s.rifle->ammo = s.reserve;
  dryFor_ = 0.0f;
  engine::Log::info(std::string("Wave supply: rifles restocked, ") + why);
}

GF_REGISTER_COMPONENT(ZombieWaveSupply, "ZombieWaveSupply");
