// A grenade's blast on the shipped zombie range: zombies in reach take its damage, the player
// out of reach takes none.
#include "ZombieRangeFixture.h"

namespace rotwalk::test {
namespace {

class ZombieBlastTest : public ZombieRangeFixture {};

TEST_F(ZombieBlastTest, ABlastHurtsTheZombieInReachAndSparesThePlayerOutOfIt) {
  sendPlayerAway();
  RotwalkZombieStateManager* brute = zombie("RangeBrute");
  ASSERT_NE(brute, nullptr);
  place(brute, {0, 0, 0}, 0);
  frames(3);
  const float health = brute->ZombieHealthStats.CurrentHealth;
  const float playerHealth = playerController()->hitpoints;
  GameObject* blast = engine().assets().templateRoot("templates/impacts/grenade_explosion.json");
  ASSERT_NE(blast, nullptr);
  engine::instantiate(blast, brute->transform()->position() + Vec3(1.5f, 0.5f, 0.0f), engine::Quat(1, 0, 0, 0));
  frames(2);
  EXPECT_LE(brute->ZombieHealthStats.CurrentHealth, health - 150.0f);
  EXPECT_FLOAT_EQ(playerController()->hitpoints, playerHealth);
}

}  // namespace
}  // namespace rotwalk::test
