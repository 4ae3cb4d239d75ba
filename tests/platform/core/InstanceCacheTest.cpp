// The once-per-scene instance cache: found once, kept while alive, forgotten when destroyed or
// when its scene goes, and a miss found again as soon as the object appears.
#include <gtest/gtest.h>

#include "platform/core/InstanceCache.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

class Controller : public Component {
 public:
  static Ref<Controller> cache;
  static Controller* Instance() { return cachedObjectOfType(cache); }
};
Ref<Controller> Controller::cache;

}  // namespace
}  // namespace engine::test

GF_REGISTER_COMPONENT(engine::test::Controller, "TestInstanceController");

namespace engine::test {
namespace {

class InstanceCacheTest : public EngineFixture {};

TEST_F(InstanceCacheTest, KeepsItsObjectUntilDestroyedThenFindsTheNext) {
  auto* first = create("First")->addComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), first);
  auto* second = create("Second")->addComponent<Controller>();
  // Cached: the scene is not searched again while the first lives, even when it is switched off.
  first->gameObject()->setActive(false);
  EXPECT_EQ(Controller::Instance(), first);
  destroy(first->gameObject());
  frames(1);
  EXPECT_EQ(Controller::Instance(), second);
}

TEST_F(InstanceCacheTest, AMissHoldsUntilAnObjectAppears) {
  EXPECT_EQ(Controller::Instance(), nullptr);
  EXPECT_EQ(Controller::Instance(), nullptr);
  GameObject* holder = create("Holder");
  holder->setActive(false);
  auto* late = holder->addComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), nullptr);  // inactive objects are not found
  holder->setActive(true);
  EXPECT_EQ(Controller::Instance(), late);
  create("Added")->addComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), late);
}

TEST_F(InstanceCacheTest, ForgetsItsObjectWhenTheSceneUnloadsOrTheEngineGoes) {
  auto* inScene = create("Scene")->addComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), inScene);
  world().clearScene();
  EXPECT_EQ(Controller::Instance(), nullptr);
  create("Again")->addComponent<Controller>();
  ASSERT_NE(Controller::Instance(), nullptr);
  // A fresh engine (the next test, the next run) never sees the old one's object or miss.
  engine_ = std::make_unique<Engine>(config());
  EXPECT_EQ(Controller::Instance(), nullptr);
  auto* fresh = create("Fresh")->addComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), fresh);
}

}  // namespace
}  // namespace engine::test
