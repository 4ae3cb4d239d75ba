// Zombie mode's survival clock: it runs only in zombie mode and shows minutes and seconds.
#include "LevelRunFixture.h"
#include "game_flow/Timer.h"

namespace gameflow::test {
namespace {

TEST_F(LevelRunFixture, SurvivalClockRunsInZombieModeOnlyAndStartsAtZeroInEveryLevel) {
  EXPECT_EQ(Timer::clockText(75.4f), "01:15");
  EXPECT_EQ(Timer::clockText(0.0f), "00:00");
  EXPECT_EQ(Timer::clockText(3600.0f), "60:00");
  for (const char* mode : {"Zombie", "Campaign"}) {
    SCOPED_TRACE(mode);
    Timer::timeGone = 42.0f;  // left over from the last level
    select(mode, "NukeArea", std::string(mode) == "Zombie" ? GameKeys::LevelZombie : GameKeys::Level, 1);
    buildLevel();
    auto* clock = create("Clock")->addComponent<Timer>();
    clock->timer = textObject("ClockText");
    gameSeconds(3.0f);
    if (std::string(mode) == "Zombie") {
      EXPECT_NEAR(Timer::timeGone, 3.0f, 0.05f);
      EXPECT_EQ(textOf(clock->timer), Timer::clockText(Timer::timeGone));
    } else {
      EXPECT_EQ(Timer::timeGone, 0.0f);
    }
    engine::destroy(engine::find("Clock"));
    frames(1);
  }
}

}  // namespace
}  // namespace gameflow::test
