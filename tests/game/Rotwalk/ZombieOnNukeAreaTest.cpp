// A wave zombie on the zombie mode's own map: it finds its way to the player across the shipped
// NukeArea navmesh, bites with the scene's HUD in place, and its death reaches the scene's
// kill counter and death controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Rotwalk/Healthbar.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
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

// Right beside the player, a biting zombie's limbs and its bar stay out of the camera.
TEST_F(ZombieOnNukeAreaTest, ABitingZombieStaysOutsideTheCamerasNearPlaneAndItsBarNeverCrossesTheView) {
  ASSERT_NO_FATAL_FAILURE(loadLevel("Zombie", "", 1));
  frames(5);
  auto* player = engine::findObjectOfType<playercontroller>();
  ASSERT_NE(player, nullptr);
  const engine::Camera* eye = engine::Camera::main();
  ASSERT_NE(eye, nullptr);
  const engine::Vec3 at = player->transform()->position();
  engine::GameObject* tmpl = engine().assets().templateRoot("templates/zombies/walker.json");
  // At the player's side, as a zombie that walked round a corner would be.
  engine::GameObject* z = engine::instantiate(tmpl, at + player->transform()->right() * 3.0f, engine::Quat(1, 0, 0, 0));
  z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player->transform();
  z->setActive(true);
  auto* bar = z->getComponentInChildren<Rotwalk::Healthbar>(true);
  ASSERT_NE(bar, nullptr);
  const float health = player->hitpoints;
  float closest = 1e9f, closestBar = 1e9f;
  for (int f = 0; f < 600; ++f) {
    frames(1);
    const engine::Vec3 eyeAt = eye->transform()->position();
    for (const engine::MeshRenderer* part : z->getComponentsInChildren<engine::MeshRenderer>()) {
      closest = std::min(closest, glm::distance(part->transform()->position(), eyeAt));
    }
    if (bar->transform()->localScale().x > 0.0f) {
      closestBar = std::min(closestBar, glm::distance(bar->transform()->position(), eyeAt));
      EXPECT_NEAR(engine::math::angle(bar->transform()->rotation(), eye->transform()->rotation()), 0.0f, 0.5f);
    }
  }
  EXPECT_LT(player->hitpoints, health) << "it still bites from there";
  // Part centres: a hand is about a tenth of a metre across.
  EXPECT_GT(closest, eye->nearClipPlane + 0.05f) << "a limb came up to the lens";
  EXPECT_GE(closestBar, Rotwalk::Healthbar::kHideWithin);
}

}  // namespace
}  // namespace rotwalk::test
