#include <gtest/gtest.h>

#include "game_flow/GameKeys.h"
#include "platform/core/Objects.h"
#include "services/ReviewPrompt.h"
#include "support/ShippedContentFixture.h"

namespace services::test {
namespace {

// The shipped start-up scene, started again and again on one store, answering the rating prompt
// as a player would.
class ReviewPromptTest : public engine::test::ShippedContentFixture {
 protected:
  /// One start of the program (a fresh engine on the last one's review keys); the prompt it
  /// shows, or null.
  ReviewPrompt* start() {
    const int starts = GameKeys::get(GameKeys::Gameon), again = GameKeys::get(GameKeys::ReviewAgainAt);
    const bool done = GameKeys::isSet(GameKeys::RateUsDone);
    TearDown();
    SetUp();
    GameKeys::set(GameKeys::Gameon, starts);
    GameKeys::set(GameKeys::ReviewAgainAt, again);
    if (done) GameKeys::setFlag(GameKeys::RateUsDone);
    GameKeys::setFlag(GameKeys::Tutorial);  // the dialog waits for a menu with nothing else open
    engine().scenes().loadNow(0);
    for (int frame = 0; frame < 600; ++frame) {
      frames(1);
      if (auto* prompt = engine::findObjectOfType<ReviewPrompt>(true)) return prompt;
    }
    return nullptr;
  }
};

TEST_F(ReviewPromptTest, AsksFromTheFourthStartAgainAfterLaterAndNeverAfterRateNow) {
  std::vector<int> asked;
  for (int startNumber = 1; startNumber <= 16; ++startNumber) {
    ReviewPrompt* prompt = start();
    if (!prompt) continue;
    asked.push_back(startNumber);
    if (asked.size() < 3) prompt->Later();
    else prompt->RateNow();
  }
  // Later on the 4th and the 9th; rate now on the 14th, then no more.
  EXPECT_EQ(asked, (std::vector<int>{4, 9, 14}));
  EXPECT_TRUE(GameKeys::isSet(GameKeys::RateUsDone));
}

}  // namespace
}  // namespace services::test
