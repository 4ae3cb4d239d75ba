/*
 * Drives AdsManager with two fake networks and reads back which ads each was asked to show, which
 * callbacks ran and how appopenCount moved. Every test calls make(), which hands both fakes to the
 * controller and keeps raw pointers to them, so a test can change their fill, loaded state and
 * results afterwards. Time moves only through seconds(), and the waits sit just before or after
 * the delay under test. Some tests call TearDown() and SetUp() themselves to get a fresh engine
 * halfway, after which references taken earlier must not be used.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/services/ServicesModule.h"
#include "services/AdOverlay.h"
#include "services/AdsManager.h"
#include "support/FakeAdNetwork.h"
#include "support/ShippedContentFixture.h"

namespace services::test {
namespace {

using engine::AdFormat;
using engine::AdShowResult;
using engine::test::FakeAdNetwork;

// The shipped controller (its overlay template and services.json) over fake networks.
class AdsManagerTest : public engine::test::ShippedContentFixture {
 protected:
  // The raw pointers are taken before the unique_ptrs are moved away. With fallbackInitialised
  // false the second fake is destroyed when this returns, so the fallback member may be used only
  // after make(true).
  AdsManager& make(bool fallbackInitialised = true) {
    auto p = std::make_unique<FakeAdNetwork>();
    auto f = std::make_unique<FakeAdNetwork>();
    primary = p.get();
    fallback = f.get();
    // Created detached so that the overlay and the networks are already in place when attach()
    // brings the object into the world.
    engine::GameObject* services = engine().world().createDetached("Services");
    ads = services->addComponent<AdsManager>();
    ads->overlay = engine::Ref<engine::GameObject>(engine().assets().templateRoot("templates/services/ad_overlay.json"));
    ads->useNetworks(std::move(p), fallbackInitialised ? std::move(f) : nullptr);
    engine().world().attach(services);
    return *ads;
  }
  struct Outcomes {
    int complete = 0, skipped = 0, unknown = 0;
  };
  // The callbacks hold a reference to o, so it must outlive any ad still pending. The third
  // callback is empty: a call to it would not show in the counts.
  void request(Outcomes& o) {
    ads->ShowRewarded([&o] { ++o.complete; }, [&o] { ++o.skipped; }, [] {}, [&o] { ++o.unknown; });
  }
  AdsManager* ads = nullptr;
  FakeAdNetwork* primary = nullptr;
  FakeAdNetwork* fallback = nullptr;
};

// NEXT then HOME half a minute apart once showed two ads: one per three minutes of play now.
TEST_F(AdsManagerTest, FirstBreakShowsTheAppOpenAdThenAtMostOneAdPerThreeMinutesOfPlay) {
  AdsManager& a = make();
  seconds(2.5f);
  a.Showinterstitial();
  EXPECT_TRUE(a.waitingPanelShown());
  // The counter moves on the call itself, while the panel is still up and before the network has
  // shown anything.
  EXPECT_EQ(a.appopenCount, 1);
  seconds(0.6f);
  EXPECT_EQ(primary->count(AdFormat::AppOpen), 1);
  EXPECT_FALSE(a.waitingPanelShown()) << "the ad opening hides the panel";
  // Half a minute later: nothing shown, still counted.
  seconds(30.0f);
  // Only about 30 s of play have passed, so the ad is refused, yet the count goes from 1 to 2.
  a.Showinterstitial();
  seconds(0.6f);
  EXPECT_EQ(primary->count(AdFormat::Interstitial), 0);
  EXPECT_EQ(a.appopenCount, 2);
  // Time on a panel that stops play does not count.
  engine::Time::setTimeScale(0.0f);
  // These 300 s alone would exceed the three-minute gap if paused time counted, so the next
  // request would then show an interstitial.
  seconds(300.0f);
  engine::Time::setTimeScale(1.0f);
  a.Showinterstitial();
  seconds(0.6f);
  EXPECT_EQ(primary->count(AdFormat::Interstitial), 0);
  // Three minutes of play after the app-open ad: an interstitial, and then none again at once.
  seconds(AdsManager::ad_delay - 30.0f);
  // Play since the app-open ad was seen is 30 + 0.6 + 0.6 + (ad_delay - 30) = ad_delay + 1.2 s,
  // just over the gap. The paused 300 s are left out.
  a.Showinterstitial();
  seconds(0.6f);
  EXPECT_EQ(primary->count(AdFormat::Interstitial), 1);
  a.Showinterstitial();
  seconds(0.6f);
  EXPECT_EQ(primary->count(AdFormat::Interstitial), 1);
}

TEST_F(AdsManagerTest, NoPrimaryInterstitialFallsBackOrShowsNothingWithoutCounting) {
  AdsManager& a = make();
  a.Showinterstitial();  // the app-open chance
  seconds(AdsManager::ad_delay + 1.0f);
  primary->filled = false;
  primary->setLoaded(AdFormat::Interstitial, false);
  a.Showinterstitial();
  seconds(0.6f);
  EXPECT_EQ(fallback->count(AdFormat::Interstitial), 1);
  EXPECT_EQ(a.appopenCount, 2);

  // A fresh engine for the second half. The reference a and both network pointers belong to the
  // old one; make() sets the pointers again.
  TearDown();
  SetUp();
  AdsManager& b = make(/*fallbackInitialised=*/false);
  b.Showinterstitial();
  seconds(AdsManager::ad_delay + 1.0f);
  primary->setLoaded(AdFormat::Interstitial, false);
  primary->filled = false;
  b.Showinterstitial();
  seconds(3.0f);
  // With neither network able to show, the attempt is not counted: the 1 comes from the first
  // call. A request refused for coming too early does count, as the test above shows.
  EXPECT_EQ(b.appopenCount, 1);
  EXPECT_EQ(primary->count(AdFormat::Interstitial), 0);
  EXPECT_FALSE(b.waitingPanelShown());
}

TEST_F(AdsManagerTest, PrimaryRewardedPaysOnceHalfASecondAfterAWatchedAdAndNeverForOneClosedEarly) {
  AdsManager& a = make();
  seconds(2.1f);  // the primary's rewarded ad is asked for 2 s after it starts
  // With no result set, the fake leaves the ad open until finish() is called.
  primary->result.reset();  // the test closes each ad
  Outcomes o;
  request(o);
  primary->finish(AdShowResult::Completed);
  // The checks at 0.4 s and 0.6 s after the ad closes bracket the half-second delay before
  // payment.
  seconds(0.4f);
  EXPECT_EQ(o.complete, 0);
  seconds(0.2f);
  EXPECT_EQ(o.complete, 1);
  EXPECT_EQ(a.Reward_Result, -1);
  seconds(2.0f);
  EXPECT_EQ(o.complete, 1) << "paid once";

  request(o);
  primary->finish(AdShowResult::Skipped);
  seconds(1.0f);
  EXPECT_EQ(o.complete, 1);
  EXPECT_EQ(o.skipped + o.unknown, 0) << "a primary ad closed early calls nothing";
}

TEST_F(AdsManagerTest, FallbackRewardedReportsEachOutcome) {
  // One row per result, with the counts expected from a single request: exactly one callback runs
  // in each case.
  const struct {
    AdShowResult result;
    int complete, skipped, unknown;
  } cases[] = {{AdShowResult::Completed, 1, 0, 0}, {AdShowResult::Skipped, 0, 1, 0}, {AdShowResult::Failed, 0, 0, 1}};
  for (const auto& c : cases) {
    // Each case starts on a new engine, so neither loaded ads nor counts carry over from the row
    // before.
    TearDown();
    SetUp();
    make();
    // With nothing loaded on the primary, the request goes to the fallback.
    primary->setLoaded(AdFormat::Rewarded, false);
    fallback->result = c.result;
    Outcomes o;
    request(o);
    seconds(1.0f);
    EXPECT_EQ(fallback->count(AdFormat::Rewarded), 1);
    EXPECT_EQ(o.complete, c.complete);
    EXPECT_EQ(o.skipped, c.skipped);
    EXPECT_EQ(o.unknown, c.unknown);
    EXPECT_TRUE(fallback->isLoaded(AdFormat::Rewarded)) << "the placement is loaded again";
  }
}

TEST_F(AdsManagerTest, OfflineOrWithoutAdsEveryFlowSaysUnavailableAndNothingWaits) {
  AdsManager& a = make();
  engine().application().internetReachable = false;
  Outcomes o;
  request(o);
  // No time has passed since the request: the unavailable answer comes within the call.
  EXPECT_EQ(o.unknown, 1);
  EXPECT_FALSE(a.RewardedAvailable());
  a.Showinterstitial();
  EXPECT_FALSE(a.waitingPanelShown());
  // An offline request leaves the count at 0, so the app-open chance is not used up.
  EXPECT_EQ(a.appopenCount, 0);

  TearDown();
  SetUp();
  engine::ServicesConfig off;
  off.adsEnabled = false;
  // The configuration is set before the component exists, so the controller starts with ads
  // already off. It is given no networks or overlay here, unlike in make().
  engine().module<engine::ServicesModule>().setConfig(off);
  engine::GameObject* services = create("Services");
  AdsManager* plain = services->addComponent<AdsManager>();
  Outcomes p;
  plain->ShowRewarded([&p] { ++p.complete; }, {}, {}, [&p] { ++p.unknown; });
  EXPECT_EQ(p.unknown, 1);
  EXPECT_EQ(p.complete, 0);
}

TEST_F(AdsManagerTest, TestModeUsesTheTestIdentifiers) {
  // A changed copy of the shipped configuration, put in place before make() so that the controller
  // picks its identifiers from it.
  engine::ServicesConfig c = engine().module<engine::ServicesModule>().config();
  c.testMode = true;
  engine().module<engine::ServicesModule>().setConfig(c);
  AdsManager& a = make();
  EXPECT_EQ(a.RewardedId, c.testUnits.rewarded);
  EXPECT_EQ(a.AppOpenId, c.testUnits.appOpen);
  EXPECT_EQ(a.AdNetworkGameId, c.fallbackTestGameId);
  // The comparisons above would also hold if both sides were empty; this rules that out.
  EXPECT_FALSE(a.RewardedId.empty());
}

}  // namespace
}  // namespace services::test
