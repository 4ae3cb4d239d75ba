/*
 * Plays the daily and seven-day reward calendars in the shipped menu against a wall clock that
 * moves only when a test sets it. A test stores its keys, opens the menu, claims by tap or by
 * direct call, moves the clock and then runs frames so that the open panel takes in the new time.
 * Results are read back both from the stored keys and from the widgets. The keys must be in place
 * before the menu opens, because that is when the stored state is picked up. The seven-day fixture
 * builds on the daily one and reaches its page through the tab.
 */
#include "front_end/DailyReward.h"

#include "front_end/SevenDayReward.h"
#include "platform/core/WallClock.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "MenuSceneFixture.h"
#include "support/WatchedAds.h"

namespace front_end::test {
namespace {

using engine::Prefs::getInt;
using engine::Prefs::getString;
using engine::Prefs::hasKey;
using engine::Prefs::setInt;
using engine::Prefs::setString;

constexpr int64_t kTen = 1798106400;  // 2026-12-24T10:00:00Z
constexpr int64_t kHour = 3600;

/// The shipped menu with the wall clock pinned; the daily calendar is slot by slot on panel 11.
class DailyRewardTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because clockAt needs a running engine. Pinning the time here
    // means that a test which sets no time of its own claims at exactly 10:00:00Z.
    MenuSceneFixture::SetUp();
    clockAt(kTen);
  }
  // The offset is in seconds east of UTC, so 7200 stands for +02:00. It changes how the time is
  // written, not the instant.
  void clockAt(int64_t utc, int offset = 0) { engine().module<engine::WallClock>().set({utc, offset}); }
  DailyReward& daily() {
    DailyReward* d = DailyReward::Instance();
    // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, so they cannot
    // stand in a function that returns a reference.
    EXPECT_NE(d, nullptr);
    return *d;
  }
  /// Opens the menu on a second launch with the daily panel on show.
  DailyReward& openDaily() {
    // Both keys have to be stored before openMenu. Without them the menu treats this as a first
    // launch and puts the tutorial's welcome over the panels.
    setString("Session", "Done");
    setString("Tutorial", "Done");
    MenuManager& menu = openMenu();
    menu.EnablePanel(MenuManager::DailyRewardPanel);
    frames(1);
    return daily();
  }
  bool claimShown() { return daily().ClaimBtn->activeSelf(); }
  std::string text(const UiTextRef& label) { return label->getComponent<engine::Text>()->text; }
};

TEST_F(DailyRewardTest, TheFirstSlotIsReadyAtOnceAndPaysCashOnceADay) {
  DailyReward& d = openDaily();
  // There is one slot more than there are buttons: indices 0 to 13 have a button, and reaching 14
  // is what switches to the next list.
  ASSERT_EQ(d.slotCount(), 15);
  ASSERT_EQ(d.rewardButton.size(), 14u);
  EXPECT_TRUE(claimShown());
  EXPECT_EQ(text(d.dailyReward[0]), "100");
  ASSERT_TRUE(tap("Claim"));
  EXPECT_EQ(getInt("Cash"), 100);
  EXPECT_EQ(getString("Claimed0"), "true");
  EXPECT_EQ(getInt("Next_Reward_Index"), 1);
  EXPECT_EQ(getString("Reward_Claim_Datetime"), "2026-12-24T10:00:00+00:00");
  EXPECT_FALSE(claimShown());
  EXPECT_TRUE(d.RewardedClaimBtn->activeSelf());
  // The same day a second claim finds nothing ready, by the button or by a direct call.
  EXPECT_FALSE(tap("Claim"));
  d.OnClaimButtonClick();
  EXPECT_EQ(getInt("Cash"), 100);
  EXPECT_TRUE(d.Collected[0]->activeSelf());
  EXPECT_TRUE(d.LockButton[2]->activeSelf());
}

TEST_F(DailyRewardTest, TheNextSlotOpensTwentyThreeHoursAfterTheClaimWithinASecond) {
  DailyReward& d = openDaily();
  d.OnClaimButtonClick();
  // The wait is 23 * 3600 = 82800 s. At 82799 s the slot is still shut and the countdown reads
  // "0:0:1", its parts written without leading zeros. The frames run after each clock change span
  // more than a second, which gives the panel time to notice it.
  clockAt(kTen + 23 * kHour - 1);
  seconds(1.5f);
  EXPECT_FALSE(d.isRewardReady);
  EXPECT_EQ(text(d.Hrs) + ":" + text(d.Min) + ":" + text(d.Sec), "0:0:1");
  clockAt(kTen + 23 * kHour);  // 09:00 the next day
  seconds(1.1f);
  EXPECT_TRUE(d.isRewardReady);
  EXPECT_TRUE(claimShown());
  EXPECT_EQ(getString("ReadyForClaim1"), "true");
  ASSERT_TRUE(tap("Claim"));
  EXPECT_EQ(getInt("Cash"), 100 + 150);
}

TEST_F(DailyRewardTest, AClockMovedBackAndForwardAgainNeverShortensTheWait) {
  DailyReward& d = openDaily();
  d.OnClaimButtonClick();
  const std::string claimed = getString("Reward_Claim_Datetime");
  // Tells a kept claim time from one dragged back with the clock. Had the stored time moved five
  // days back, the later step to a minute after the claim would count 432060 s, far over the 82800
  // s needed, and the slot would open early.
  clockAt(kTen - 5 * 24 * kHour);  // five days back
  seconds(1.5f);
  EXPECT_FALSE(d.isRewardReady);
  EXPECT_EQ(getString("Reward_Claim_Datetime"), claimed);
  clockAt(kTen + 60);  // forward again, a minute after the claim
  seconds(1.1f);
  EXPECT_FALSE(d.isRewardReady);
  clockAt(kTen + 23 * kHour);
  seconds(1.1f);
  EXPECT_TRUE(d.isRewardReady);
}

TEST_F(DailyRewardTest, AClockMovedAWeekForwardOpensOneSlotOnly) {
  DailyReward& d = openDaily();
  d.OnClaimButtonClick();
  // A week is 604800 s, enough for seven waits of 82800 s, yet missed waits do not add up. The
  // first claim pays 150 and restarts the wait from the new time, so the second call pays nothing
  // and the slot stays at 2.
  clockAt(kTen + 7 * 24 * kHour);
  seconds(1.1f);
  ASSERT_TRUE(d.isRewardReady);
  d.OnClaimButtonClick();
  d.OnClaimButtonClick();
  EXPECT_EQ(getInt("Cash"), 100 + 150);
  EXPECT_EQ(d.currentSlot(), 2);
}

TEST_F(DailyRewardTest, ARewardedClaimGrantsTheNextSlotAtOnceAndRestartsTheWait) {
  DailyReward& d = openDaily();
  d.OnClaimButtonClick();
  // Only 300 s of the wait have passed, so an ordinary claim would be refused. The rewarded one
  // pays slot 1 anyway and stamps 10:05, from which the next wait runs.
  clockAt(kTen + 300);
  d.ClaimByRewarded();
  EXPECT_EQ(getInt("Cash"), 100 + 150);
  EXPECT_EQ(getString("Reward_Claim_Datetime"), "2026-12-24T10:05:00+00:00");
  EXPECT_FALSE(d.isRewardReady);
  // The button's way to it: a rewarded video watched to the end grants the slot after that.
  engine::GameObject* services = create("Services");
  // The ads component has to be in the scene before ClaimNow is tapped, since that button pays by
  // way of the video. The second of frames after the tap lets the video end and its reward arrive:
  // 250 + 200 = 450.
  services::test::useWatchedAds(*services->addComponent<AdsManager>());
  clockAt(kTen + 600);
  ASSERT_TRUE(tap("ClaimNow"));
  seconds(1.0f);
  EXPECT_EQ(getInt("Cash"), 250 + 200);
  EXPECT_EQ(getString("Reward_Claim_Datetime"), "2026-12-24T10:10:00+00:00");
}

TEST_F(DailyRewardTest, ReachingSlotFourteenSwitchesToTheSecondListAndStartsOver) {
  setInt("Next_Reward_Index", 13);
  // This is 25 hours before the pinned time, past the 23-hour wait, so slot 13 is ready as soon as
  // the panel opens. Claimed3 is planted to show that starting over clears the old claim marks.
  setString("Reward_Claim_Datetime", "2026-12-23T09:00:00+00:00");
  setString("Claimed3", "true");
  DailyReward& d = openDaily();
  ASSERT_TRUE(d.isRewardReady);
  EXPECT_EQ(text(d.dailyReward[13]), "VECTOR SMG");
  d.OnClaimButtonClick();
  EXPECT_EQ(getInt("DailyRewardGun2"), 10);
  EXPECT_TRUE(hasKey("WeaponIsUnlock2"));  // the weapon itself, owned in the shop
  EXPECT_EQ(getInt("Cash"), 500);
  EXPECT_EQ(getInt("Week"), 1);
  EXPECT_EQ(getInt("Next_Reward_Index"), 0);
  EXPECT_FALSE(hasKey("Claimed3"));
  EXPECT_EQ(text(d.dailyReward[0]), "200");
  for (int i = 1; i < 14; ++i) EXPECT_TRUE(d.LockButton[static_cast<size_t>(i)]->activeSelf()) << i;
}

TEST_F(DailyRewardTest, DamagedStoredStateFallsBackToTheFirstSlot) {
  setInt("Next_Reward_Index", 99);
  setString("Reward_Claim_Datetime", "\x01garbage");
  // The capture must exist before the menu opens, because the message about the bad index is
  // logged while the panel loads its state.
  engine::test::LogCapture log(engine());
  DailyReward& d = openDaily();
  EXPECT_EQ(d.currentSlot(), 0);
  EXPECT_TRUE(claimShown());  // an unreadable claim time counts as none: slot 0 is open
  EXPECT_TRUE(log.contains("outside the"));
  ASSERT_TRUE(tap("Claim"));  // pays the slot it shows
  EXPECT_EQ(getInt("Cash"), 100);
  EXPECT_EQ(getString("Claimed0"), "true");
  EXPECT_EQ(d.currentSlot(), 1);
}

TEST_F(DailyRewardTest, TheMenuOffersThePanelOnASecondLaunchOnly) {
  openMenu();
  EXPECT_NE(shownPanel(*MenuManager::Instance()), MenuManager::DailyRewardPanel);
  ASSERT_TRUE(tap("TutorialDone"));
  // Loads the menu again in the same engine, so the keys written by the first visit and by
  // TutorialDone are still there. That is what makes it a second launch.
  engine().scenes().loadNow(Scenes::Menu);
  frames(2);
  EXPECT_EQ(shownPanel(*MenuManager::Instance()), MenuManager::DailyRewardPanel);
}

// ---- the seven-day calendar ----

class SevenDayRewardTest : public DailyRewardTest {
 protected:
  SevenDayReward& openWeek() {
    openDaily();
    EXPECT_TRUE(tap("WeeklyTab"));
    auto* week = engine::find("WeeklyPage")->getComponent<SevenDayReward>();
    EXPECT_NE(week, nullptr);
    return *week;
  }
};

// The tab of the page on screen is the lit one, and only it.
TEST_F(DailyRewardTest, TheTabOfThePageOnScreenIsLit) {
  openDaily();
  const auto lit = [](const char* tab) {
    // The mark is a child of the tab, and activeInHierarchy also needs its parents active. A tab
    // without such a child counts as unlit.
    engine::Transform* t = engine::find(tab)->transform()->find("Selected");
    return t && t->gameObject()->activeInHierarchy();
  };
  EXPECT_TRUE(engine::find("DailyPage")->activeInHierarchy());
  EXPECT_TRUE(lit("DailyTab"));
  EXPECT_FALSE(lit("WeeklyTab"));
  ASSERT_TRUE(tap("WeeklyTab"));
  EXPECT_TRUE(engine::find("WeeklyPage")->activeInHierarchy());
  EXPECT_FALSE(lit("DailyTab"));
  EXPECT_TRUE(lit("WeeklyTab"));
  ASSERT_TRUE(tap("DailyTab"));
  EXPECT_TRUE(lit("DailyTab"));
  EXPECT_FALSE(lit("WeeklyTab"));
}

TEST_F(SevenDayRewardTest, ClaimsTodayOnceShowsTheCountdownAndRefusesOtherDays) {
  SevenDayReward& w = openWeek();
  engine::test::LogCapture log(engine());
  ASSERT_TRUE(tap("Week Day 1"));
  EXPECT_EQ(getInt("Coins"), 400);
  EXPECT_EQ(getInt("Cash"), 0);
  EXPECT_EQ(getInt("rewardClaimed"), 1);
  EXPECT_EQ(getInt("FirstTimeReward"), 1);
  // 82740 - 60 = 82680 s are left, which is 22:58:00. The weekly panel needs only one frame to
  // show it.
  clockAt(kTen + 60);
  frames(1);
  EXPECT_EQ(text(w.timerText), "Come Back After :22:58:00");
  EXPECT_EQ(text(w.coins), "400.0");
  w.Claim(0);
  EXPECT_TRUE(log.contains("toast: Come Back after 22:58:00"));
  EXPECT_EQ(getInt("Coins"), 400);
  EXPECT_FALSE(w.claimButtons[1]->interactable);
  // 82740 s after the claim the next day opens on the open panel, and the wait is gone.
  clockAt(kTen + SevenDayReward::kTimeBetweenRewards);
  frames(1);
  EXPECT_EQ(w.currentDayShown(), 1);
  EXPECT_TRUE(w.claimButtons[1]->interactable);
  EXPECT_FALSE(w.timerText->activeSelf());
}

TEST_F(SevenDayRewardTest, AWeekAwayAdvancesOneDayAndAClockBackNeverShowsANegativeWait) {
  // Seven days have passed since the stored claim, but the calendar moves from day 2 to day 3
  // only, and rewardClaimed is cleared so that day 3 can be taken.
  setString("LastRewardTime", "2026-12-17T10:00:00+00:00");
  setInt("CurrentDay", 2);
  setInt("rewardClaimed", 1);
  SevenDayReward& w = openWeek();
  EXPECT_EQ(w.currentDayShown(), 3);
  EXPECT_EQ(getInt("rewardClaimed"), 0);
  engine::test::LogCapture log(engine());
  w.Claim(2);
  EXPECT_TRUE(log.contains("toast: Take Current day reward"));
  w.Claim(3);
  EXPECT_EQ(getInt("Coins"), 1600);
  // Now the clock is earlier than the claim. The elapsed time counts as 0 and not as minus two
  // days, so the full 82740 s are shown, 22:59:00.
  clockAt(kTen - 2 * 24 * kHour);
  frames(1);
  EXPECT_EQ(text(w.timerText), "Come Back After :22:59:00");
  // Forward again, two minutes after the claim: the day's wait is not skipped.
  clockAt(kTen + 120);
  frames(1);
  w.Claim(3);
  EXPECT_EQ(w.currentDayShown(), 3);
  EXPECT_EQ(getInt("Coins"), 1600);
  EXPECT_TRUE(log.contains("toast: Come Back after 22:57:00"));
}

TEST_F(SevenDayRewardTest, ADaylightSavingChangeNeitherGrantsNorWithholds) {
  // 82740 s after 00:30 at +01:00 is 00:29 the next night at +02:00: exactly due.
  setString("LastRewardTime", "2026-03-29T00:30:00+01:00");
  // On the wall 23 h 59 min have gone by, but an hour of that is the change to summer time. The
  // real time is 22 h 59 min = 82740 s, and reaching the limit exactly is enough.
  clockAt(1774740600 + 82740, 7200);
  SevenDayReward& w = openWeek();
  EXPECT_EQ(w.currentDayShown(), 1);
}

TEST(SevenDayRewardText, AbbreviatesCountersAndFormatsWaits) {
  // Values under a thousand, negative ones too, keep their digits and gain ".0". Larger ones are
  // divided and cut to one decimal: 1234567 / 1000000 gives "1.2M".
  const std::pair<int, const char*> cases[] = {{400, "400.0"}, {4000, "4.0K"}, {2500, "2.5K"}, {0, "0.0"},
                                               {-5, "-5.0"}, {1234567, "1.2M"}, {1500000000, "1.5B"}};
  for (const auto& [value, shown] : cases) EXPECT_EQ(SevenDayReward::GetAbreviation(value), shown) << value;
  EXPECT_EQ(SevenDayReward::ConvertSecondsToTime(82740), "22:59:00");
}

}  // namespace
}  // namespace front_end::test
