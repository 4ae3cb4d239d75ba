/*
 * Checks the time arithmetic under the reward calendars without a menu: elapsed time from a stored
 * text, the remaining wait, and how both are written. Each test pins the wall clock, since elapsed
 * time is the difference between that and the stored value.
 */
#include <gtest/gtest.h>

#include "front_end/RewardClock.h"
#include "platform/core/WallClock.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace front_end::test {
namespace {

using engine::WallTime;

constexpr int64_t kNoon = 1798113600;  // 2026-12-24T12:00:00Z

class RewardClockTest : public engine::test::EngineFixture {
 protected:
  void now(WallTime t) { engine().module<engine::WallClock>().set(t); }
};

struct SinceCase {
  const char* name;
  const char* stored;  // nullptr: no key
  WallTime now;
  int64_t elapsed;
  const char* storedAfter;  // nullptr: unchanged
};

TEST_F(RewardClockTest, ElapsedTimeIsNeverNegativeAndSurvivesDamagedTextAndOffsetChanges) {
  const SinceCase cases[] = {
      {"missing counts as now", nullptr, {kNoon, 3600}, 0, nullptr},
      {"unreadable counts as missing", "last Tuesday", {kNoon, 3600}, 0, nullptr},
      {"ISO with offset", "2026-12-24T11:00:00+01:00", {kNoon, 3600}, 7200, nullptr},
      {"older local form", "12/24/2026 11:00:00 AM", {kNoon, 3600}, 7200, nullptr},
      {"clock moved back: the stored time is kept", "2026-12-29T12:00:00+00:00", {kNoon, 0}, 0, nullptr},
      // Summer time began at 02:00 local on 2026-03-29: 22 wall hours are 21 real ones.
      {"daylight saving neither grants nor withholds", "2026-03-29T01:30:00+01:00", {1774819800, 7200}, 21 * 3600,
       nullptr},
  };
  for (const SinceCase& c : cases) {
    // Cleared for each row, or the missing-key row and the hasKey check could see a key that an
    // earlier row had left.
    engine::Prefs::deleteAll();
    if (c.stored) engine::Prefs::setString("LastRewardTime", c.stored);
    now(c.now);
    EXPECT_EQ(RewardClock::secondsSince(GameKeys::LastRewardTime), c.elapsed) << c.name;
    // Reading must not repair or replace anything: even unreadable or future text stays as it was,
    // and a missing key is not created.
    const std::string expectedAfter = c.storedAfter ? c.storedAfter : (c.stored ? c.stored : "");
    EXPECT_EQ(engine::Prefs::getString("LastRewardTime"), expectedAfter) << c.name;
    EXPECT_EQ(engine::Prefs::hasKey("LastRewardTime"), c.stored != nullptr) << c.name;
  }
}

TEST_F(RewardClockTest, CountdownsStopAtZero) {
  EXPECT_EQ(RewardClock::remaining(82740, 0), 82740);
  EXPECT_EQ(RewardClock::remaining(82740, 90000), 0);
  // A negative elapsed time counts as 0, so the wait never grows beyond its full length.
  EXPECT_EQ(RewardClock::remaining(82740, -60), 82740);
  EXPECT_EQ(RewardClock::hhmmss(82740), "22:59:00");
  EXPECT_EQ(RewardClock::hhmmss(-5), "00:00:00");
  // Hours are not wrapped into days and may take more than two digits: 360061 s is 100 h, 1 min
  // and 1 s.
  EXPECT_EQ(RewardClock::hhmmss(100 * 3600 + 61), "100:01:01");
}

TEST_F(RewardClockTest, NowIsStoredInTheUnambiguousForm) {
  // Noon UTC at five hours behind is 07:00 local. The text keeps the offset, so the instant can be
  // recovered after the zone changes.
  now({kNoon, -5 * 3600});
  EXPECT_EQ(RewardClock::nowText(), "2026-12-24T07:00:00-05:00");
}

}  // namespace
}  // namespace front_end::test
