// A wave zombie on the zombie mode's own map: it finds its way to the player across the shipped
// NukeArea navmesh, bites with the scene's HUD in place, and its death reaches the scene's
// kill counter and death controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "player/playercontroller.h"
#include "support/ShippedContentFixture.h"

namespace rotwalk::test {
namespace {

namespace fs = std::filesystem;

class ZombieOnNukeAreaTest : public engine::test::ShippedContentFixture {
 protected:
};

TEST_F(ZombieOnNukeAreaTest, WaveWalkerReachesAndBitesThePlayerThenDiesIntoTheKillCount) {
  ASSERT_NO_FATAL_FAILURE(loadLevel("Zombie", "", 1));
  frames(5);
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
  auto* player = engine::findObjectOfType<playercontroller>();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 at = player->transform()->position();
  engine::GameObject* tmpl = engine().assets().templateRoot("templates/zombies/walker.json");
  engine::GameObject* z = engine::instantiate(tmpl, at + engine::Vec3(6, 0, 6), engine::Quat(1, 0, 0, 0));
  z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player->transform();
  z->setActive(true);
  auto* walker = z->getComponent<Rotwalk::RotwalkZombieStateManager>();
  const float health = player->hitpoints;
  engine::test::LogCapture log(engine());
  for (int i = 0; i < 80 && player->hitpoints == health; ++i) seconds(0.25f);
  EXPECT_LT(player->hitpoints, health) << "reached and bit the player";
  walker->ZombieHealthStats.onDamage(1e4f);
  frames(2);
  EXPECT_EQ(Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace rotwalk::test
