/*
 * Drives a house ad network through load, show and close against a recording view, on a clock the
 * tests move by hand. Time passes only through at(), and a load settles, or a countdown moves, at
 * such a step. The tests then read isLoaded, the flags in the view and the result given to the
 * show callback. A card ends either by the close function the view kept or, when unattended,
 * during an update.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/HouseAdNetwork.h"

namespace engine::test {
namespace {

// Records what the network asks of the screen.
struct RecordingView : HouseAdView {
  bool cardShown = false, rewarded = false;
  float countdown = -1.0f;
  // Kept from showCard so a test can close the card in the player's place; calling it before a
  // card was shown would throw.
  std::function<void()> close;
  void showCard(const HouseAdCard&, bool r, std::function<void()> closeTapped) override {
    cardShown = true;
    rewarded = r;
    close = std::move(closeTapped);
  }
  void setCountdown(float left) override { countdown = left; }
  void hideCard() override { cardShown = false; }
  void showBanner(BannerSlot, const HouseAdCard&, int) override {}
  void hideBanner(BannerSlot) override {}
};

struct HouseNetwork {
  explicit HouseNetwork(float fillRate, bool unattended = false) : net(settings(fillRate, unattended), &view) {}
  static HouseNetworkSettings settings(float fill, bool unattended) {
    HouseNetworkSettings s;
    s.fillRate = fill;
    s.loadSeconds = 0.5f;
    s.rewardedSeconds = 5.0f;
    s.unattended = unattended;
    s.cards = {{"ZOMBIE MODE", "Try it"}};
    return s;
  }
  // The network's clock is whatever the caller passes: seconds of real time.
  void at(float t) { net.update(t); }
  void showRewarded() {
    // The result stays empty until the network answers, which lets a test tell "no answer yet"
    // from any outcome.
    net.show(AdFormat::Rewarded, {}, [this](AdShowResult r) { result = r; });
  }
  // Declared before net, which is given its address, so the view is built first and destroyed
  // last.
  RecordingView view;
  HouseAdNetwork net;
  std::optional<AdShowResult> result;
};

TEST(HouseAdNetworkTest, FillRateDecidesWhetherALoadFindsAnAd) {
  for (float fill : {0.0f, 1.0f}) {
    HouseNetwork h(fill);
    h.net.load(AdFormat::Rewarded, "unit");
    h.at(0.4f);
    EXPECT_FALSE(h.net.isLoaded(AdFormat::Rewarded)) << "still loading";
    h.at(0.6f);
    EXPECT_EQ(h.net.isLoaded(AdFormat::Rewarded), fill == 1.0f);
  }
  // A middling rate gives some of each over many loads.
  HouseNetwork h(0.5f);
  int filled = 0;
  for (int i = 0; i < 200; ++i) {
    h.net.load(AdFormat::Interstitial, "unit");
    // Each step is a whole second, twice the load time, so the load just started has settled when
    // it is counted.
    h.at(static_cast<float>(i + 1));
    filled += h.net.isLoaded(AdFormat::Interstitial);
    if (h.net.isLoaded(AdFormat::Interstitial)) h.net.show(AdFormat::Interstitial, {}, {});
    if (h.net.showing()) h.net.closeTapped();
  }
  // Independent draws at one half average 100 of 200 with a deviation of about 7, so these bounds
  // lie over five deviations out.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
}

TEST(HouseAdNetworkTest, RewardedCardPaysOnlyWhenWatchedToTheEnd) {
  const struct {
    // Counted from the showing: 4.9 puts the clock at 5.9, just short of the five seconds needed.
    float closeAt;
    AdShowResult expected;
  } cases[] = {{2.0f, AdShowResult::Skipped}, {4.9f, AdShowResult::Skipped}, {6.5f, AdShowResult::Completed}};
  for (const auto& c : cases) {
    HouseNetwork h(1.0f);
    h.net.load(AdFormat::Rewarded, "unit");
    h.at(1.0f);
    h.showRewarded();
    EXPECT_TRUE(h.view.cardShown);
    EXPECT_TRUE(h.view.rewarded);
    h.at(c.closeAt + 1.0f);  // shown at 1.0
    EXPECT_FALSE(h.result) << "waits for the player";
    h.view.close();
    EXPECT_EQ(h.result, c.expected) << c.closeAt;
    EXPECT_FALSE(h.view.cardShown);
    EXPECT_FALSE(h.net.isLoaded(AdFormat::Rewarded)) << "used up";
  }
}

TEST(HouseAdNetworkTest, CountdownRunsAndAnUnattendedCardWatchesItself) {
  HouseNetwork h(1.0f, /*unattended=*/true);
  h.net.load(AdFormat::Rewarded, "unit");
  h.at(1.0f);
  h.showRewarded();
  h.at(3.0f);
  // Shown at 1.0, so two of the five seconds have run and three are left.
  EXPECT_FLOAT_EQ(h.view.countdown, 3.0f);
  EXPECT_FALSE(h.result);
  h.at(6.0f);
  EXPECT_EQ(h.result, AdShowResult::Completed);
}

TEST(HouseAdNetworkTest, ShowingWithNothingLoadedFailsAtOnce) {
  HouseNetwork h(1.0f);
  h.showRewarded();
  EXPECT_EQ(h.result, AdShowResult::Failed);
  EXPECT_FALSE(h.view.cardShown);
}

}  // namespace
}  // namespace engine::test
