/*
 * Sends named messages through small object trees and reads the effect from Recorder's health,
 * which starts at 100 and drops by the "Damage" argument. Failures show up as logged errors, which
 * LogCapture counts, while health shows whether the handler ran.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "Recorder.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

class MessageTest : public EngineFixture {};

TEST_F(MessageTest, MessagesReachSelfUpwardsAndDownwards) {
  GameObject* root = create("Root");
  GameObject* mid = create("Mid");
  GameObject* leaf = create("Leaf");
  mid->transform()->setParent(root->transform());
  leaf->transform()->setParent(mid->transform());
  auto* r = root->addComponent<Recorder>();
  auto* m = mid->addComponent<Recorder>();
  auto* l = leaf->addComponent<Recorder>();

  // The leaf and both of its ancestors go from 100 to 90.
  leaf->sendMessageUpwards("Damage", 10.0f);
  EXPECT_EQ(r->health, 90);
  EXPECT_EQ(m->health, 90);
  EXPECT_EQ(l->health, 90);

  // Sent from the root, this reaches all three objects: 90 - 5 = 85.
  root->broadcastMessage("Damage", 5);  // an int argument fits a float parameter
  EXPECT_EQ(l->health, 85);

  // Only mid is hit, 85 - 1 = 84, while its parent stays at 85.
  mid->sendMessage("Damage", 1.0f);
  EXPECT_EQ(m->health, 84);
  EXPECT_EQ(r->health, 85);
}

TEST_F(MessageTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
  LogCapture capture(engine());
  GameObject* go = create("Plain");
  go->sendMessage("Damage", 1.0f);
  EXPECT_EQ(capture.count(LogLevel::Error), 0);
  // The third argument makes a receiver required, which turns the silent miss above into an error.
  go->sendMessage("Damage", 1.0f, true);
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.contains("Damage"));
}

TEST_F(MessageTest, AnArgumentThatDoesNotFitIsLoggedNotCalled) {
  LogCapture capture(engine());
  GameObject* go = create("Target");
  auto* r = go->addComponent<Recorder>();
  go->sendMessage("Damage", std::string("lots"));
  EXPECT_EQ(r->health, 100);
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
}

TEST_F(MessageTest, InactiveObjectsReceiveNothing) {
  GameObject* go = create("Off");
  auto* r = go->addComponent<Recorder>();
  go->setActive(false);
  go->sendMessage("Damage", 10.0f);
  EXPECT_EQ(r->health, 100);
}

}  // namespace
}  // namespace engine::test
