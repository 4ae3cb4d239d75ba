/*
 * Checks that the flags stored with a recording are enough to set up the same run again. flagsOf
 * turns Options into a list of flag and value pairs, and adopt puts such a list into the options
 * of a replay or refuses it with an error line. Comparing two flagsOf lists stands in for
 * comparing the Options field by field.
 */
#include <gtest/gtest.h>

#include "app/RecordedRun.h"

namespace gunfront::test {
namespace {

constexpr const char* kStart = "2026-12-24T16:00:00+01:00";

// Sets numbers, switches and names away from an empty run, so that a flag lost on the way shows up
// in the comparison.
Options zombieRun() {
  Options o;
  o.seed = 5;
  o.headless = true;
  o.mode = "Zombie";
  o.map = "NukeArea";
  o.level = 2;
  o.touch = true;
  o.exitOnResult = true;
  o.maxSeconds = 400.5f;
  o.nextLevels = 2;
  o.stateHash = 60;
  return o;
}

TEST(RecordedRun, TheFlagsAloneGiveTheRunBack) {
  const Options run = zombieRun();
  Options replay;
  std::string error;
  ASSERT_TRUE(RecordedRun::adopt(RecordedRun::flagsOf(run, kStart), replay, error)) << error;
  // The replay has taken over kStart as its pinned clock, so "later" is not used and the two lists
  // are equal.
  EXPECT_EQ(RecordedRun::flagsOf(replay, "later"), RecordedRun::flagsOf(run, kStart));
  EXPECT_EQ(replay.seed, 5u);
  EXPECT_EQ(replay.level, 2);
  // 400.5 has an exact binary form, so plain equality holds once the value has gone through text
  // and back.
  EXPECT_EQ(replay.maxSeconds, 400.5f);
  EXPECT_EQ(replay.wallClock, kStart);  // the run's clock was not pinned: the replay reads its start
  // An unset seed is the default one, and a replay given nothing takes it.
  Options plain;
  ASSERT_TRUE(RecordedRun::adopt(RecordedRun::flagsOf(Options{}, kStart), plain, error)) << error;
  EXPECT_EQ(plain.seed, 1u);
}

struct Refusal {
  const char* name;
  RecordedRun::Flags recorded;  // empty: the zombie run's
  // Sets the flags the player gives along with the replay; lambdas without captures convert to
  // this plain function pointer.
  void (*given)(Options&);
  const char* line;
};

TEST(RecordedRun, GivenFlagsMustAgreeAndRecordedValuesMustBeSound) {
  // In the first case the mode agrees with the recording, so the refusal must name the level, 3
  // against the recorded 2.
  const Refusal cases[] = {
      {"another level", {}, [](Options& o) { o.mode = "Zombie", o.level = 3; },
       "the recording was made with --level 2, not with --level 3"},
      {"a switch the run lacked", RecordedRun::flagsOf(Options{}, kStart), [](Options& o) { o.touch = true; },
       "the recording was made without --touch, not with --touch"},
      {"an unknown flag", {{"--seed", "1"}, {"--god-mode", ""}}, [](Options&) {},
       "the recording holds '--god-mode', which this game does not take"},
      {"a level below 1", {{"--seed", "1"}, {"--mode", "Zombie"}, {"--level", "0"}}, [](Options&) {},
       "the recording holds '--level 0'"},
      {"a seed that is no number", {{"--seed", "5x"}}, [](Options&) {}, "the recording holds '--seed 5x'"},
      {"a clock that is no time", {{"--seed", "1"}, {"--wall-clock", "soon"}}, [](Options&) {},
       "the recording holds '--wall-clock soon'"},
      {"a value on a switch", {{"--seed", "1"}, {"--touch", "yes"}}, [](Options&) {},
       "the recording holds '--touch yes'"},
  };
  for (const Refusal& c : cases) {
    Options replay;
    c.given(replay);
    std::string error;
    // An empty list stands for the zombie run here, so a case in this table cannot test a
    // recording without flags; the next test does that.
    const auto recorded = c.recorded.empty() ? RecordedRun::flagsOf(zombieRun(), kStart) : c.recorded;
    EXPECT_FALSE(RecordedRun::adopt(recorded, replay, error)) << c.name;
    EXPECT_NE(error.find(c.line), std::string::npos) << c.name << ": " << error;
  }
}

TEST(RecordedRun, AReportingFlagMayDifferAndAnOlderRecordingTakesTheFlagsGiven) {
  Options replay;
  replay.stateHash = 1;
  std::string error;
  ASSERT_TRUE(RecordedRun::adopt(RecordedRun::flagsOf(zombieRun(), kStart), replay, error)) << error;
  // The recording holds 60 for this flag, yet the given 1 stays and causes no refusal.
  EXPECT_EQ(replay.stateHash, 1);
  Options given = zombieRun();
  // An empty list has nothing to compare or to take over, so the given options must come out
  // unchanged.
  ASSERT_TRUE(RecordedRun::adopt({}, given, error)) << error;
  EXPECT_EQ(RecordedRun::flagsOf(given, kStart), RecordedRun::flagsOf(zombieRun(), kStart));
}

}  // namespace
}  // namespace gunfront::test
