/*
 * Checks reminders, outside links and the push inbox through the files and calls they produce. The
 * fixture gives ServicesModule a clock that reads the now member, so a test moves time by changing
 * now and can compare firing times exactly. Reminders go from NotificationManager into a schedule
 * file, which pending() reads back through a separate DesktopNotifications. Damaged and unwritable
 * files are made on purpose to see that one warning is logged and good data survives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/core/Objects.h"
#include "platform/core/WallClock.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/PushInbox.h"
#include "platform/services/ServicesModule.h"
#include "platform/store/Prefs.h"
#include "services/Links.h"
#include "services/NotificationManager.h"
#include "support/ShippedContentFixture.h"

namespace services::test {
namespace {

using namespace std::chrono_literals;

// Reminders, links and the inbox over the shipped services.json, with the wall clock in hand.
class PhoneServicesTest : public engine::test::ShippedContentFixture {
 protected:
  // The lambda reads now at every call, so a later change to the member takes effect at once. The
  // base SetUp has to run first, since the services module belongs to the engine it starts.
  void SetUp() override {
    ShippedContentFixture::SetUp();
    services().setClock([this] { return now; });
  }
  engine::ServicesModule& services() { return engine().module<engine::ServicesModule>(); }
  /// One start of the game: the manager runs its start.
  void startGame() {
    // Each call adds a new manager in the same engine, so what carries over from one start to the
    // next is the stored NotificationNumber and the schedule on disk.
    create("Services")->addComponent<NotificationManager>();
    frames(1);
  }
  std::vector<engine::ScheduledNotification> pending() {
    // A new object each time, built from the folder alone, so the answer comes from what was saved
    // and not from the manager's memory.
    return engine::DesktopNotifications(dataDir_).pending();
  }
  // A fixed moment, 20,000 days after the clock's epoch, so results do not depend on the day the
  // tests run.
  engine::NotificationTime now = engine::NotificationTime(std::chrono::hours(24 * 20000));
};

TEST_F(PhoneServicesTest, EachStartReplacesTheRemindersAndTheFirstOneRotates) {
  startGame();
  auto first = pending();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].title, "Let's Play");
  EXPECT_EQ(first[0].text, "Its Perfect Time to Play");
  // The three reminders of a set fire 45 minutes, 3 hours and 24 hours after the start that
  // scheduled them.
  EXPECT_EQ(first[0].fireAt, now + 45min);
  EXPECT_EQ(first[1].title, "Batlle is in progres");
  EXPECT_EQ(first[1].fireAt, now + 180min);
  EXPECT_EQ(first[2].title, "Where Are You???");
  EXPECT_EQ(first[2].fireAt, now + 1440min);
  EXPECT_EQ(first[0].channel, "channel_id");
  // The stored number picks the set for the next start: it was 0 for this one and now points to
  // the second.
  EXPECT_EQ(engine::Prefs::getInt("NotificationNumber"), 1);

  // A second start within the hour: only its own set is pending, timed from it.
  now += 30min;
  startGame();
  auto second = pending();
  // Three and not six: the first set was still 15 minutes from its earliest reminder, and the
  // second start removed it.
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].title, "Someone Checked Your Profile");
  EXPECT_EQ(second[0].fireAt, now + 45min);

  // Start n uses set (n - 1) % 5, so the sixth comes back to set 0. The stored number must
  // therefore wrap after the fifth start, because a stored 5 schedules nothing, as the next test
  // shows.
  for (int start = 3; start <= 6; ++start) startGame();
  EXPECT_EQ(pending()[0].title, "Let's Play") << "the sixth start comes round again";
}

TEST_F(PhoneServicesTest, AStoredNumberOutsideTheTableSchedulesNothing) {
  // One below the table, the first index past its five sets, and one far outside.
  for (int bad : {-1, 5, 99}) {
    engine::Prefs::setInt("NotificationNumber", bad);
    startGame();
    EXPECT_TRUE(pending().empty()) << bad;
    EXPECT_EQ(engine::Prefs::getInt("NotificationNumber"), bad) << "left as it was";
  }
}

TEST_F(PhoneServicesTest, DueRemindersAreDeliveredOnceAndADamagedScheduleReadsEmpty) {
  std::vector<std::string> shown;
  engine::DesktopNotifications desktop(dataDir_, [&shown](const engine::ScheduledNotification& n) { shown.push_back(n.title); });
  desktop.schedule({"Soon", "a", "", "", "channel_id", now + 1min});
  desktop.schedule({"Later", "b", "", "", "channel_id", now + 1h});
  // At two minutes "Soon", due at one, is delivered and "Later", due at sixty, stays pending. The
  // second call a minute later must not deliver "Soon" again.
  desktop.deliverDue(now + 2min);
  desktop.deliverDue(now + 3min);
  EXPECT_EQ(shown, std::vector<std::string>{"Soon"});
  EXPECT_EQ(desktop.pending().size(), 1u);

  // Opening the stream this way replaces the whole saved schedule with text that does not parse.
  std::ofstream(dataDir_ / engine::DesktopNotifications::kFileName) << "{ not json";
  engine::test::LogCapture log(engine());
  EXPECT_TRUE(desktop.pending().empty());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
  // Set aside, not written over: the damaged schedule can still be looked at.
  int aside = 0;
  // rfind with position 0 matches only at the start of the name, so each file with this prefix
  // adds 1 and all others add 0.
  for (const auto& f : std::filesystem::directory_iterator(dataDir_))
    aside += f.path().filename().string().rfind("notifications.json.damaged-", 0) == 0;
  EXPECT_EQ(aside, 1);
}

TEST_F(PhoneServicesTest, AScheduleThatCannotBeSavedIsSaidOnceAndLeavesTheOldOne) {
  // The folder may not exist yet, and the test needs it for the first save and for the obstacle
  // placed below.
  std::filesystem::create_directories(dataDir_);
  engine::DesktopNotifications desktop(dataDir_);
  desktop.schedule({"Kept", "a", "", "", "channel_id", now + 1h});
  // The temporary file cannot be made where a folder stands: every save fails alike.
  std::filesystem::create_directories(dataDir_ / (std::string(engine::DesktopNotifications::kFileName) + ".tmp"));
  engine::test::LogCapture log(engine());
  // All twenty saves fail, but only the first may log.
  for (int i = 0; i < 20; ++i) desktop.schedule({"Lost", "b", "", "", "channel_id", now + 2h});
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains("could not save"));
  const auto kept = desktop.pending();
  // The schedule is written to a temporary file first, so a failed save never touches the real one
  // and "Kept" is still there.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].title, "Kept");
}

TEST_F(PhoneServicesTest, LinksOpenTheConfiguredPagesAndShareCopiesTheMessage) {
  auto shell = std::make_unique<engine::RecordingShell>();
  // The pointer is taken before the shell is handed over; the services module owns it from then on
  // and the test only reads what it recorded.
  engine::RecordingShell* recorded = shell.get();
  services().setShell(std::move(shell));
  Links* links = create("Links")->addComponent<Links>();
  links->Rate();
  EXPECT_EQ(recorded->lastUrl, services().config().storePageFor("com.gunfront.game"));
  // The comparison above would still hold if storePageFor() left the identifier out, so its
  // presence is checked separately.
  EXPECT_NE(recorded->lastUrl.find("com.gunfront.game"), std::string::npos);
  links->Policy();
  EXPECT_EQ(recorded->lastUrl, services().config().privacyPage);
  links->More();
  EXPECT_EQ(recorded->lastUrl, services().config().developerPage);
  links->Share();
  EXPECT_EQ(recorded->lastShared, "I AM PLAYING GUNFRONT GAME, Downlaod it From : " + services().config().storePageFor("com.gunfront.game"));
}

TEST_F(PhoneServicesTest, ThePushInboxHandsOverEachMessageOnce) {
  std::filesystem::create_directories(dataDir_);
  // One valid message and one line that is not JSON, to show that a bad line does not cost the
  // good one.
  std::ofstream(dataDir_ / engine::PushInbox::kFileName)
      << R"({"from": "liveops", "title": "Double cash", "body": "This weekend only"})" << "\n"
      << "not a message\n";
  engine::PushInbox inbox(dataDir_);
  engine::test::LogCapture log(engine());
  const auto messages = inbox.take();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].from, "liveops");
  // Counted before the second take(), so the one warning belongs to the bad line in the first.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
  // The first take() emptied the inbox, so a message cannot be handed over twice.
  EXPECT_TRUE(inbox.take().empty());
}

TEST_F(PhoneServicesTest, RemindersAreTimedByTheGamesWallClock) {
  // Removes the clock installed in SetUp; otherwise reminders would be timed from now and the
  // pinned wall clock would have no effect.
  services().setClock({});
  const engine::WallTime pinned{1'700'000'000, 0};
  engine().module<engine::WallClock>().set(pinned);
  startGame();
  const auto reminders = pending();
  ASSERT_FALSE(reminders.empty());
  // The first reminder is due 45 minutes, or 2700 s, after the pinned time.
  EXPECT_EQ(reminders[0].fireAt, engine::NotificationTime(std::chrono::seconds(pinned.utcSeconds)) + 45min);
}

}  // namespace
}  // namespace services::test
