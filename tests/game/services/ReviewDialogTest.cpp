// The rating dialog over the shipped menu: it waits for the daily panel, and the back key
// closes it alone.
#include <gtest/gtest.h>

#include "../front_end/MenuSceneFixture.h"
#include "front_end/MenuManager.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Objects.h"
#include "platform/input/InputModule.h"
#include "services/InAppReviewManager.h"
#include "services/ReviewPrompt.h"

namespace services::test {
namespace {

class ReviewDialogTest : public front_end::test::MenuSceneFixture {
 protected:
  void pressBack() {
    engine().module<engine::InputModule>().scriptPress("Cancel");
    frames(2);
  }
};

TEST_F(ReviewDialogTest, TheRatingWaitsForTheDailyPanelAndTheBackKeyClosesOnlyTheTopDialog) {
  GameKeys::setFlag(GameKeys::Tutorial);
  GameKeys::setFlag(GameKeys::Session);  // a returning player: the daily panel opens at start
  MenuManager& menu = openMenu();
  ASSERT_EQ(shownPanel(menu), MenuManager::DailyRewardPanel);

  engine::GameObject* services = create("Reviews");
  auto* reviews = services->addComponent<InAppReviewManager>();
  reviews->prompt = engine().assets().templateRoot("templates/services/review_prompt.json");
  reviews->RequestReview();
  frames(5);
  EXPECT_FALSE(ReviewPrompt::showing()) << "two dialogs at once";

  pressBack();  // closes the daily panel
  EXPECT_EQ(shownPanel(menu), MenuManager::FirstPanel);
  frames(2);
  ASSERT_TRUE(ReviewPrompt::showing());

  pressBack();
  EXPECT_FALSE(ReviewPrompt::showing());
  EXPECT_EQ(shownPanel(menu), MenuManager::FirstPanel) << "the back key also acted on the menu";
}

}  // namespace
}  // namespace services::test
