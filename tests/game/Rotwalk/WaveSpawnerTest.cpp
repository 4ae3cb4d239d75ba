// The zombie wave spawner on a small stand-in scene: how waves fill, when zombies appear and
// how many at once, wave order and the end of the level, and the retry after a stall.
#include <gtest/gtest.h>

#include "Rotwalk/SpawnHelper.h"
#include "Rotwalk/WaveSpawner.h"
#include "platform/core/ContentError.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace Rotwalk::test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Tests build their scene in a fixed order: zombie types, then spawner() with its waves, then
// point() for each spawn point, and only then the first frame, in which the spawner starts and
// fills its waves.
class WaveSpawnerTest : public engine::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    player = create("PlayerController");
  }

  // The type is a template to be copied, so it stays detached from the scene and inactive.
  const RotwalkZombieStateManager* zombieType(const std::string& name) {
    GameObject* t = createDetached(name);
    t->setActive(false);
    return t->addComponent<RotwalkZombieStateManager>();
  }

  Wave wave(int zombies, std::vector<const RotwalkZombieStateManager*> types) {
    Wave w;
    w.NoOfZombies = zombies;
    // The wave stores non-const pointers although the tests hand their types around as const.
    for (const auto* t : types) w._ZombieTypes.emplace_back(const_cast<RotwalkZombieStateManager*>(t));
    return w;
  }

  // Must be called before the spawner's first frame. maxAllowed limits how many living zombies the
  // point holds at once, and the returned transform lets a test check where a zombie was put.
  engine::Transform* point(const Vec3& at, int maxAllowed, WaveSpawner& spawner) {
    GameObject* p = create("SpawnPoint" + std::to_string(spawner._SpawnPoints.size()));
    p->transform()->setPosition(at);
    WaveSpawnPoint& entry = spawner._SpawnPoints.emplace_back();
    entry.SpawnPoint = p->transform();
    entry.maxAllowed = maxAllowed;
    return p->transform();
  }

  /// A spawner with its banner (text, incoming line, stripe); it starts on the next frame.
  WaveSpawner* spawner(std::vector<Wave> waves) {
    // Built outside the world and attached as the last step, so that no frame sees it without its
    // target, waves or banner.
    GameObject* go = createDetached("WaveSpawner");
    auto* s = go->addComponent<WaveSpawner>();
    s->Target = player->transform();
    s->_Waves = std::move(waves);
    GameObject* banner = create("WavesHUD");
    s->WavesHUD = banner->addComponent<engine::CanvasGroup>();
    // The order matters: the stripe is added last, and the test of the level's end finds it as the
    // last child.
    for (const char* name : {"Text", "Incoming", "Stripe"}) {
      GameObject* child = create(name);
      child->transform()->setParent(banner->transform());
      if (std::string(name) == "Text") bannerText = child->addComponent<engine::Text>();
    }
    // Hidden at first, so seeing it later proves that the spawner switched it on.
    banner->setActive(false);
    world().attach(go);
    return s;
  }

  // Zombies are created inactive with their wave, so being active means having appeared. The
  // result is a separate list, which lets a test kill its members while looping over it.
  std::vector<GameObject*> alive(WaveSpawner& s) {
    std::vector<GameObject*> out;
    for (const Wave& w : s._Waves)
      for (const auto& z : w._myZombies)
        if (z && z->activeSelf()) out.push_back(z.get());
    return out;
  }

  /// A zombie's death as its state manager reports it.
  void kill(GameObject* zombie) {
    // Detaching comes first, while the helper component still exists; it takes the zombie off its
    // wave and frees its place at the spawn point.
    zombie->getComponent<SpawnHelper>()->DetachFromWave();
    engine::destroy(zombie);
  }

  GameObject* player = nullptr;
  engine::Text* bannerText = nullptr;
};

TEST_F(WaveSpawnerTest, EveryWaveHoldsOneOfEachTypeThenARandomMixUpToItsSize) {
  const auto* walker = zombieType("Walker");
  const auto* runner = zombieType("Runner");
  const auto* brute = zombieType("Brute");
  WaveSpawner* s = spawner({wave(5, {walker, runner}), wave(1, {walker, runner, brute})});
  point({0, 0, 5}, 2, *s);
  frames(1);
  // The first wave gets its two types in order and then three random ones, so only the first two
  // names can be checked.
  ASSERT_EQ(s->_Waves[0]._myZombies.size(), 5u);
  EXPECT_EQ(s->_Waves[0]._myZombies[0]->name(), "Walker Wave : 0");
  EXPECT_EQ(s->_Waves[0]._myZombies[1]->name(), "Runner Wave : 0");
  // One of each type comes first even if that exceeds the wave's size: 1 was asked for, but three
  // types make 3.
  ASSERT_EQ(s->_Waves[1]._myZombies.size(), 3u);
  EXPECT_EQ(s->_Waves[1]._myZombies[2]->name(), "Brute Wave : 1");
  // Counts the zombies created for all waves, 5 + 3, while the current wave's total below counts
  // only those that have appeared.
  EXPECT_EQ(s->_totalZombiesSpawned, 8);
  for (const Wave& w : s->_Waves)
    for (const auto& z : w._myZombies) {
      EXPECT_FALSE(z->activeSelf());
      EXPECT_EQ(z->transform()->parent(), s->transform());
    }
  EXPECT_EQ(s->_currentWave, 0);
  EXPECT_EQ(s->_currentWaveTotalZombies, 0);
}

TEST_F(WaveSpawnerTest, BannerAfterTheDelayThenOneZombieEveryGapUpToThePointsCapacity) {
  const auto* walker = zombieType("Walker");
  WaveSpawner* s = spawner({wave(6, {walker}), wave(2, {walker})});
  engine::Transform* a = point({0, 0, 5}, 2, *s);
  point({5, 0, 0}, 2, *s);
  point({0, 0, 40}, 2, *s);  // beyond maxSpawnDistance: never used
  // Together with the next step this places the banner between 4.9 and 5.2 s, near the 5 s delay,
  // and the first zombie before 6.8 s.
  seconds(4.9f);
  EXPECT_FALSE(s->WavesHUD->gameObject()->activeSelf());
  seconds(0.3f);
  EXPECT_TRUE(s->WavesHUD->gameObject()->activeSelf());
  EXPECT_EQ(bannerText->text, "Wave 1");
  EXPECT_TRUE(alive(*s).empty());
  seconds(1.6f);
  ASSERT_EQ(alive(*s).size(), 1u);
  GameObject* first = alive(*s).front();
  const SpawnHelper* record = first->getComponent<SpawnHelper>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Target.get(), player->transform());
  // Both usable points are 5 units from the player, and the one listed first is taken.
  EXPECT_EQ(record->_mySpawnPoint.get(), a);
  EXPECT_EQ(first->transform()->parent(), a);
  seconds(10.0f);
  // The wave has six zombies, but the remaining two wait for a free place, and the second wave
  // does not start in the meantime.
  EXPECT_EQ(alive(*s).size(), 4u);  // two points of two
  EXPECT_EQ(s->_currentWaveTotalZombies, 4);
  for (const auto& z : s->_Waves[1]._myZombies) EXPECT_FALSE(z->activeSelf());

  kill(alive(*s).front());
  // The freed place is refilled after the usual gap rather than at once: nothing yet at 1.4 s, one
  // more by 1.6 s.
  seconds(1.4f);
  EXPECT_EQ(alive(*s).size(), 3u);
  seconds(0.2f);
  EXPECT_EQ(alive(*s).size(), 4u);
}

TEST_F(WaveSpawnerTest, WavesClearInOrderAndTheLastOneEndsTheLevel) {
  const auto* walker = zombieType("Walker");
  WaveSpawner* s = spawner({wave(2, {walker}), wave(1, {walker})});
  point({0, 0, 5}, 2, *s);
  seconds(9.0f);
  ASSERT_EQ(alive(*s).size(), 2u);
  for (GameObject* z : alive(*s)) kill(z);
  frames(2);
  EXPECT_EQ(s->_currentWave, 1);
  EXPECT_EQ(bannerText->text, "Wave 1 Survived !");
  // The next wave waits for the same delay as the first, during which the banner reports the
  // survived one.
  seconds(5.2f);
  EXPECT_EQ(bannerText->text, "Wave 2");
  seconds(1.6f);
  ASSERT_EQ(alive(*s).size(), 1u);
  EXPECT_EQ(alive(*s).front()->getComponent<SpawnHelper>()->_myWave, 1);

  engine::test::LogCapture log(engine());
  kill(alive(*s).front());
  frames(2);
  EXPECT_EQ(s->_currentWave, 2);
  EXPECT_TRUE(log.contains("All waves Survived !"));
  EXPECT_EQ(bannerText->text, "CLEAR");
  EXPECT_EQ(bannerText->fontSize, 60);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  // The last child is the stripe, which must be off under the closing message.
  EXPECT_FALSE(s->WavesHUD->gameObject()->transform()->children().back()->gameObject()->activeSelf());
  // Measured on the unscaled clock, because game time itself is slowed here. The loop has a frame
  // limit, so it ends even if the speed never returns to normal.
  const float slowFrom = engine::Time::unscaledTime();
  for (int i = 0; i < 1000 && engine::Time::timeScale() < 1.0f; ++i) frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_NEAR(engine::Time::unscaledTime() - slowFrom, 3.0f, 0.1f);
}

TEST_F(WaveSpawnerTest, ActivationStalledByDistanceGoesOnOnceThePlayerComesNear) {
  const auto* walker = zombieType("Walker");
  WaveSpawner* s = spawner({wave(2, {walker})});
  point({0, 0, 5}, 2, *s);
  // Puts the player 55 units from the only spawn point, which is too far for it to be used.
  player->transform()->setPosition({0, 0, 60});
  engine::test::LogCapture log(engine());
  seconds(10.0f);
  EXPECT_TRUE(log.contains("No spawn Point Found"));
  EXPECT_TRUE(alive(*s).empty());
  player->transform()->setPosition({0, 0, 0});
  seconds(4.0f);
  // Nothing restarts the wave by hand; the spawner keeps trying, and 4 s are enough for both
  // zombies once the point is in range.
  EXPECT_EQ(alive(*s).size(), 2u);
  // Being out of range is a normal state, so the message about it must stay below warning level.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(WaveSpawnerTest, AWaveWithZombiesButNoTypesIsRefusedWhenContentLoads) {
  // Caught by hand because the text is checked too: it has to name both the content file and the
  // reason. Loading without an exception reaches FAIL.
  try {
    loadJson(R"({"objects": [{"name": "WaveSpawner", "components": [{"type": "Rotwalk.WaveSpawner",
                 "fields": {"_Waves": [{"NoOfZombies": 4, "_ZombieTypes": []}]}}]}]})", "zombie_level.json");
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("zombie_level.json"), std::string::npos) << message;
    EXPECT_NE(message.find("no zombie types"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace Rotwalk::test
