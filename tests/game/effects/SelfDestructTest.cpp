/*
 * Runs an object with a half-second delay and one with zero past the half-second mark, and expects
 * only the first to be gone.
 */
#include <gtest/gtest.h>

#include "effects/SelfDestruct.h"
#include "support/EngineFixture.h"

namespace {
using SelfDestructTest = engine::test::EngineFixture;

TEST_F(SelfDestructTest, RemovesItsObjectAfterTheDelayAndZeroKeepsIt) {
  for (float delay : {0.5f, 0.0f}) {
    SCOPED_TRACE(delay);
    engine::GameObject* go = createDetached("Effect");
    go->addComponent<SelfDestruct>()->selfdestruct_in = delay;
    // Attached only after the delay is set, so the component never starts with another value.
    world().attach(go);
    engine::Ref<engine::GameObject> alive(go);
    seconds(0.4f);
    EXPECT_TRUE(alive);
    seconds(0.2f);
    EXPECT_EQ(static_cast<bool>(alive), delay == 0.0f);
    if (alive) alive->setActive(false);
  }
}

}  // namespace
