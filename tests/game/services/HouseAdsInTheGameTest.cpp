#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Objects.h"
#include "services/AdOverlay.h"
#include "services/AdsManager.h"
#include "support/ShippedContentFixture.h"
#include "support/UiTap.h"

namespace services::test {
namespace {

// The shipped start-up scene's controller with its house networks and overlay, on the menu.
class HouseAdsInTheGameTest : public engine::test::ShippedContentFixture {
 protected:
  engine::EngineConfig config() const override {
    engine::EngineConfig c = ShippedContentFixture::config();
    c.seed = seed;
    return c;
  }
  uint32_t seed = 1234;
  AdsManager& startGame() {
    engine().scenes().loadNow(0);
    seconds(3.5f);  // the menu is up and the rewarded ads have answered
    EXPECT_EQ(engine().scenes().activeIndex(), 1);
    return *AdsManager::Instance;
  }
  engine::GameObject* closeButton() { return engine::test::activeChild(AdsManager::Instance->gameObject(), "AdClose"); }
  int complete = 0, skipped = 0, unknown = 0;
  void request(AdsManager& ads) {
    ads.ShowRewarded([this] { ++complete; }, [this] { ++skipped; }, {}, [this] { ++unknown; });
    frames(1);
  }
};

TEST_F(HouseAdsInTheGameTest, TheCardsCloseButtonPaysOnlyAfterTheCountdown) {
  AdsManager& ads = startGame();
  ASSERT_TRUE(ads.RewardedAvailable());
  request(ads);
  ASSERT_TRUE(ads.overlayView()->cardShown());
  ASSERT_NE(closeButton(), nullptr);
  seconds(2.0f);
  EXPECT_EQ(engine().clock().timeScale(), 0.0f) << "play waits under the card";
  ASSERT_TRUE(engine::test::tap(closeButton()));  // cut short
  seconds(1.0f);
  EXPECT_FALSE(ads.overlayView()->cardShown());
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  EXPECT_EQ(complete, 0);

  seconds(3.0f);  // the next ad has loaded
  ASSERT_TRUE(ads.RewardedAvailable());
  request(ads);
  request(ads);  // a second tap while the card is up changes nothing
  seconds(5.5f);
  ASSERT_TRUE(engine::test::tap(closeButton()));
  seconds(1.0f);
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(unknown, 0);
}

// The shipped fill rates leave some taps with nothing loaded; each such tap asks again, so the
// rewarded ads come back instead of staying away for the rest of the session.
TEST_F(HouseAdsInTheGameTest, ATapThatFindsNothingLoadedAsksAgain) {
  engine().application().unattended = true;  // every card watches itself to the end
  AdsManager& ads = startGame();
  int lastUnfilled = -1;
  for (int tapNumber = 0; tapNumber < 60; ++tapNumber) {
    const int before = unknown;
    request(ads);
    if (unknown > before) lastUnfilled = tapNumber;
    seconds(6.0f);
  }
  ASSERT_GT(unknown, 0);
  EXPECT_LT(lastUnfilled, 59);
  EXPECT_EQ(complete + unknown, 60);
  EXPECT_GE(complete, 50);
}

// The fills follow the run's seed: the same again for one seed, others for another.
TEST_F(HouseAdsInTheGameTest, FillsFollowTheRunsSeed) {
  auto fills = [this](uint32_t runSeed) {
    seed = runSeed;
    TearDown();
    SetUp();
    engine().application().unattended = true;
    AdsManager& ads = startGame();
    std::string pattern;  // '.' where a tap found nothing loaded
    for (int tapNumber = 0; tapNumber < 30; ++tapNumber) {
      const int before = unknown;
      request(ads);
      pattern += unknown > before ? '.' : 'x';
      seconds(6.0f);
    }
    return pattern;
  };
  const std::string first = fills(1);
  EXPECT_EQ(fills(1), first);
  std::set<std::string> seen{first};
  for (uint32_t other : {2u, 3u, 4u, 5u}) seen.insert(fills(other));
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace services::test
