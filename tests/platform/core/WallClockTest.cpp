/*
 * Checks the conversion between wall times and text, then the engine module that overrides the
 * current time. A WallTime is a UTC second count plus an offset that affects only how it is
 * written, so different texts can name the same instant. The module is set through an engine but
 * read through the static WallClockNow.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"

namespace engine::test {
namespace {

constexpr int64_t kChristmas1500Utc = 1798124400;  // 2026-12-24T15:00:00Z

TEST(WallClockText, WritesIsoWithTheOffsetAndReadsItBack) {
  const WallTime cet{kChristmas1500Utc, 3600};
  EXPECT_EQ(formatIso8601(cet), "2026-12-24T16:00:00+01:00");
  // The offset is -19800 seconds, five and a half hours behind, so 15:00 UTC is written as 09:30
  // and the minutes share the sign of the hours.
  EXPECT_EQ(formatIso8601({kChristmas1500Utc, -5 * 3600 - 1800}), "2026-12-24T09:30:00-05:30");
  EXPECT_EQ(formatIso8601({0, 0}), "1970-01-01T00:00:00+00:00");
  // The fallback offset is 0, so getting 3600 back proves that the offset in the text wins.
  EXPECT_EQ(parseWallTime(formatIso8601(cet), 0), cet);
}

struct ParseCase {
  const char* text;
  std::optional<int64_t> utc;  // nothing: not a time
};

TEST(WallClockText, ReadsIsoAndTheOlderLocalFormAndRefusesTheRest) {
  const int localOffset = 3600;
  // With the local offset of one hour, 4:00 PM is 15:00 UTC. 12:30 AM means 00:30 local, or 23:30
  // UTC the day before: 15.5 hours earlier, hence 55800 seconds.
  const ParseCase cases[] = {
      {"2026-12-24T15:00:00Z", kChristmas1500Utc},
      {"2026-12-24T16:00:00+01:00", kChristmas1500Utc},
      {"2026-12-24T16:00:00+0100", kChristmas1500Utc},
      {"2026-12-24T16:00:00.1234567+01:00", kChristmas1500Utc},
      {"2026-12-24 10:00:00-05:00", kChristmas1500Utc},
      // The offset-less form is local time at the clock's present offset.
      {"12/24/2026 4:00:00 PM", kChristmas1500Utc},
      {"12/24/2026 16:00:00", kChristmas1500Utc},
      {"12/24/2026 12:30:00 AM", kChristmas1500Utc - 55800},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {"2026-12-24T16:00:00", std::nullopt},  // ISO without an offset is ambiguous
      {"2026-02-30T10:00:00Z", std::nullopt},
      {"2026-12-24T25:00:00Z", std::nullopt},
      {"2026-12-24T16:00:00+01:00 trailing", std::nullopt},
      {"13/24/2026 4:00:00 PM", std::nullopt},
      {"12/24/2026 13:00:00 PM", std::nullopt},
      {"99999999999999999999", std::nullopt},
      // A leap second that rolls past year 9999 could not be written back (found by fuzzing).
      {"9999-12-31T23:59:60-18:59", std::nullopt},
      {"12/31/9999 11:59:60 PM", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    const auto t = parseWallTime(c.text, localOffset);
    // Stops the test on a mismatch, so that c.utc is known to hold a value where it is
    // dereferenced below.
    ASSERT_EQ(t.has_value(), c.utc.has_value()) << c.text;
    if (t) {
      EXPECT_EQ(t->utcSeconds, *c.utc) << c.text;
    }
  }
}

TEST(WallClockModule, IsPinnedMovedAndReleasedPerEngine) {
  Engine engine;
  WallClock& clock = engine.module<WallClock>();
  clock.set({kChristmas1500Utc, 3600});
  EXPECT_EQ(WallClockNow::now().utcSeconds, kChristmas1500Utc);
  // Moves the pinned instant back two hours; the offset stays 3600.
  clock.advance(-7200);
  EXPECT_EQ(WallClockNow::now(), (WallTime{kChristmas1500Utc - 7200, 3600}));
  clock.release();
  EXPECT_GT(WallClockNow::now().utcSeconds, kChristmas1500Utc);
}

}  // namespace
}  // namespace engine::test
