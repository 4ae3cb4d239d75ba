/*
 * Drives the whole menu scene headless: first launch, level grids, quick play, match making, back
 * navigation, window sizes, key and stick focus, and the counters. Each test stores its keys,
 * opens the menu so that it loads them, then taps objects by name or calls the manager directly.
 * Outcomes are read from three places: the one active panel, the stored keys that a level start
 * leaves behind, and the index of the scene finally loaded. Waits are played out by running
 * frames, so the order of storing, opening, tapping and stepping matters throughout.
 */
#include <climits>

#include "front_end/CoinCounter.h"
#include "front_end/MenuBack.h"
#include "front_end/LvlBtn.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Clock.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Button.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Text.h"
#include "MenuSceneFixture.h"

namespace front_end::test {
namespace {

using engine::Prefs::getInt;
using engine::Prefs::getString;
using engine::Prefs::hasKey;
using engine::Prefs::setInt;
using engine::Prefs::setString;

enum class Look { Locked, Selected, Normal };

// The lock is looked at first, so a locked level reports Locked whatever its selected mark says.
// Only an open level is told apart as Selected or Normal.
Look lookOf(const engine::Ref<engine::GameObject>& button) {
  const LvlBtn* b = button->getComponent<LvlBtn>();
  if (b->lockedObject->activeSelf()) return Look::Locked;
  return b->selectedObject->activeSelf() ? Look::Selected : Look::Normal;
}

std::string text(const UiTextRef& label) { return label->getComponent<engine::Text>()->text; }

using MenuManagerTest = MenuSceneFixture;

TEST_F(MenuManagerTest, AFreshInstallWritesTheFirstKeysOpensLevelOneOfEveryGridAndShowsTheWelcome) {
  MenuManager& menu = openMenu();
  EXPECT_EQ(getString("Session"), "Done");
  EXPECT_EQ(getString("Mode"), "Campaign");
  EXPECT_EQ(getString("Map"), "CityArea");
  EXPECT_EQ(getString("MultiPlayerMap"), "Map1");
  ASSERT_GE(menu.reference.size(), 15u);
  EXPECT_TRUE(menu.overlayShown());  // the tutorial's welcome card, over every main panel
  // No main panel is active here: the welcome is an overlay and not an entry of menu.reference, so
  // shownPanel finds nothing and returns -1.
  EXPECT_EQ(shownPanel(menu), -1);
  frames(1);
  const MenuBack* back = engine::findObjectOfType<MenuBack>();
  ASSERT_TRUE(back && back->backButton);
  EXPECT_FALSE(back->backButton->activeSelf()) << "the welcome's shade covers the top bar's back button";
  ASSERT_TRUE(tap("TutorialDone"));
  EXPECT_EQ(getString("Tutorial"), "Done");
  EXPECT_EQ(shownPanel(menu), MenuManager::FirstPanel);  // not the daily reward (11) on a first launch

  const std::vector<engine::Ref<engine::GameObject>>* grids[] = {&menu.levelsCity, &menu.levelsNuke,
                                                                  &menu.levelsOctane, &menu.levelsSniper,
                                                                  &menu.levelsZombie};
  // Matched to the grids above by position. The size is asserted before the inner loop reads the
  // buttons, and every grid must number its levels from 1 with only the first one open.
  const size_t sizes[] = {50, 50, 50, 10, 20};
  for (size_t g = 0; g < 5; ++g) {
    ASSERT_EQ(grids[g]->size(), sizes[g]);
    for (size_t k = 0; k < grids[g]->size(); ++k) {
      const LvlBtn* b = (*grids[g])[k]->getComponent<LvlBtn>();
      EXPECT_EQ(b->lvlNumber, static_cast<int>(k) + 1);
      EXPECT_EQ(b->isLcoked, k > 0) << "grid " << g << " level " << k + 1;
    }
  }
  // Grids show their state once on screen: the campaign panel shows the stored map, CityArea.
  ASSERT_TRUE(tap("Modes"));
  ASSERT_TRUE(tap("Campaign"));
  EXPECT_EQ(shownPanel(menu), MenuManager::CampaignPanel);
  EXPECT_TRUE(menu.campaignMapLevels[0]->activeSelf());
  EXPECT_EQ(lookOf(menu.levelsCity[0]), Look::Selected);
  EXPECT_EQ(lookOf(menu.levelsCity[1]), Look::Locked);
  EXPECT_EQ(text(menu.levelsCity[1]->getComponent<LvlBtn>()->lvlText), "2");
}

TEST_F(MenuManagerTest, StoredUnlockCountersOpenTheirLevelsAndDamagedOnesStayInsideTheGrid) {
  // The counter says how many levels beyond the first are open, so "3" opens levels 1 to 4 and
  // selects level 4. The result is held between 1 and 50: "-5" gives 1 and "999" gives 50. The
  // largest int must give 50 as well, which a plain + 1 on it would overflow.
  struct Case {
    const char* stored;
    int open;      // levels 1..open are open
    int selected;  // 1-based
  } cases[] = {{"3", 4, 4}, {"0", 1, 1}, {"49", 50, 50}, {"999", 50, 50}, {"-5", 1, 1}, {"ten", 1, 1},
               {"2147483647", 50, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Runs the base set-up again for each case. The case's keys have to be stored after it and
    // before openMenu, which is when the grids take them in.
    EngineFixture::SetUp();
    setString("Tutorial", "Done");
    // Numbers are stored as ints. "ten" goes in as text under the same key, to show that a value
    // of the wrong type counts as nothing unlocked.
    if (std::isdigit(static_cast<unsigned char>(c.stored[0])) || c.stored[0] == '-') setInt("Unlock", std::stoi(c.stored));
    else setString("Unlock", c.stored);
    setString("Map", "NukeArea");
    MenuManager& menu = openMenu();
    ASSERT_TRUE(tap("Modes"));
    ASSERT_TRUE(tap("Campaign"));
    ASSERT_TRUE(menu.campaignMapLevels[1]->activeSelf());  // the stored map's grid
    for (int k = 0; k < 50; ++k) {
      // For the stored "3", levels 1 to 3 must look Normal, level 4 Selected and levels 5 to 50
      // Locked.
      const Look want = k + 1 > c.open ? Look::Locked : k + 1 == c.selected ? Look::Selected : Look::Normal;
      EXPECT_EQ(lookOf(menu.levelsNuke[static_cast<size_t>(k)]), want) << "level " << k + 1;
    }
  }
}

TEST_F(MenuManagerTest, ALevelButtonWritesItsKeyAndLoadsItsSceneAfterTheTwoSecondBar) {
  setString("Tutorial", "Done");
  // A counter of 4 opens levels 1 to 5, so level 6 is the first locked one and level 5 the last
  // that can be played.
  setInt("UnlockZombieLevel", 4);
  MenuManager& menu = openMenu();
  ASSERT_TRUE(tap("Modes"));
  ASSERT_TRUE(tap("Zombie"));
  EXPECT_EQ(getString("Mode"), "Zombie");
  EXPECT_TRUE(menu.modeClicked[2]->activeSelf());
  EXPECT_FALSE(menu.modeClicked[0]->activeSelf());

  // Level 6 is locked: its tap changes nothing.
  ASSERT_TRUE(tap("Level 6"));
  EXPECT_FALSE(hasKey("LevelZombie"));
  EXPECT_EQ(shownPanel(menu), MenuManager::ZombiePanel);

  ASSERT_TRUE(tap("Level 5"));
  EXPECT_EQ(getInt("LevelZombie"), 5);
  EXPECT_EQ(shownPanel(menu), MenuManager::LoadingPanel);
  std::vector<int> percents;
  // Ends when the level's scene takes over from the menu. The cap of 200 frames keeps the test
  // from running on if that never happens.
  while (engine().scenes().activeIndex() == Scenes::Menu && percents.size() < 200) {
    const std::string label = text(menu.loadingProgress);
    // std::stoi stops at the first character that is not a digit, so "37%" reads as 37. The sign
    // itself is checked on the next line.
    percents.push_back(std::stoi(label));
    EXPECT_EQ(label.back(), '%');
    frames(1);
  }
  EXPECT_EQ(engine().scenes().activeIndex(), 3);
  // Two seconds are about 120 frames. The bounds of 101 and 125 leave a little room for the frames
  // around the tap and the load.
  ASSERT_GT(percents.size(), 100u);  // two seconds at 60 frames a second
  EXPECT_LE(percents.size(), 125u);
  EXPECT_LE(percents.front(), 2);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

TEST_F(MenuManagerTest, QuickPlayStartsTheSelectedLevelKeptInsideTheModesTable) {
  // Each row pairs a mode's start method with the key it reads, the key it writes and the scene it
  // ends in. The selected key counts from 0 and the written level from 1, so 12 becomes 13. An
  // absent key or a negative one gives level 1, and INT_MAX gives 50, the last level of that mode.
  struct Case {
    void (MenuManager::*play)();
    const char* selectedKey;
    int stored;  // INT_MIN: absent
    const char* levelKey;
    int level;
    int scene;
  } cases[] = {{&MenuManager::SetLevel3, "SelectedLevel3", INT_MIN, "Level3", 1, 4},
               {&MenuManager::SetSniperLevel, "SelectedLevelSniper", 6, "LevelSniper", 7, 4},
               {&MenuManager::SetLevel, "SelectedLevel", 12, "Level", 13, 3},
               {&MenuManager::SetLevel2, "SelectedLevel2", INT_MAX, "Level2", 50, 2},
               {&MenuManager::SetZombieLevel, "SelectedLevelZombie", -3, "LevelZombie", 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelKey);
    EngineFixture::SetUp();
    if (c.stored != INT_MIN) setInt(c.selectedKey, c.stored);
    MenuManager& menu = openMenu();
    (menu.*c.play)();
    EXPECT_EQ(getInt(c.levelKey), c.level);
    // A little more than the two-second loading bar, so the scene change has happened by the time
    // the index is read.
    seconds(2.1f);
    frames(1);
    EXPECT_EQ(engine().scenes().activeIndex(), c.scene);
  }
}

TEST_F(MenuManagerTest, TheHomePlayButtonPlaysTheStoredModeAndMap) {
  setString("Tutorial", "Done");
  setString("Mode", "Campaign");
  // This map decides which selected key counts: SelectedLevel2 holds 2, so Play must write 3 to
  // Level2 and load scene 2.
  setString("Map", "OctaneGhost");
  setInt("SelectedLevel2", 2);
  openMenu();
  ASSERT_TRUE(tap("Play"));
  EXPECT_EQ(getInt("Level2"), 3);
  seconds(2.1f);
  frames(1);
  EXPECT_EQ(engine().scenes().activeIndex(), 2);
}

TEST_F(MenuManagerTest, MatchMakingWaitsThirteenSecondsNeedsTheNetworkAndStopsWhenLeft) {
  setString("Tutorial", "Done");
  MenuManager& menu = openMenu();
  engine().application().internetReachable = false;
  frames(1);
  ASSERT_TRUE(tap("Modes"));
  // Passes if the tap does not land, or if it lands without changing the mode. Either way the card
  // must have no effect while offline.
  EXPECT_FALSE(tap("MultiPlayer") && getString("Mode") == "MultiPlayer");  // the card is not usable offline
  // Called directly to get past the unusable card: the network is checked again here. The 14 s
  // that follow outlast the 13 s wait, so a match still queued in secret would be noticed.
  menu.GoToMatchMaking();
  EXPECT_EQ(shownPanel(menu), MenuManager::NoNetworkPanel);
  seconds(14.0f);
  EXPECT_EQ(engine().scenes().activeIndex(), Scenes::Menu);

  engine().application().internetReachable = true;
  frames(1);
  menu.EnablePanel(MenuManager::FirstPanel);
  ASSERT_TRUE(tap("Modes"));
  ASSERT_TRUE(tap("MultiPlayer"));
  EXPECT_EQ(shownPanel(menu), MenuManager::TdmPanel);
  ASSERT_TRUE(tap("Map2"));
  EXPECT_EQ(getString("MultiPlayerMap"), "Map2");
  // Map2 lights entries 1 and 3 and leaves 0 and 2 dark, so each map owns two marks that must
  // change together.
  EXPECT_TRUE(menu.tdmModeSelected[1]->activeSelf() && menu.tdmModeSelected[3]->activeSelf());
  EXPECT_FALSE(menu.tdmModeSelected[0]->activeSelf() || menu.tdmModeSelected[2]->activeSelf());

  // Backing out of the queue calls the match off.
  ASSERT_TRUE(tap("Play"));
  EXPECT_EQ(shownPanel(menu), MenuManager::MatchMakingPanel);
  // The radar's hand sweeps: the wait is seen to go on.
  engine::GameObject* sweep = engine::test::activeChild(canvas(), "Sweep");
  ASSERT_NE(sweep, nullptr);
  const engine::Quat before = sweep->transform()->localRotation();
  seconds(0.5f);
  // The angle between two rotations has no sign and is at most 180 degrees, so this shows that the
  // hand turns, not which way.
  EXPECT_GT(engine::math::angle(before, sweep->transform()->localRotation()), 60.0f);
  ASSERT_TRUE(tap("Back"));
  EXPECT_EQ(shownPanel(menu), MenuManager::TdmPanel);
  // The 13 s wait and the 2 s loading bar together take 15 s. After 16 s a match that had not been
  // called off would already have left the menu.
  seconds(16.0f);
  EXPECT_EQ(engine().scenes().activeIndex(), Scenes::Menu);

  ASSERT_TRUE(tap("Play"));
  // Brackets the 13 s limit: still waiting at 12.5 s, loading at 13.5 s, and in the match scene
  // after another 2.1 s for the bar.
  seconds(12.5f);
  EXPECT_EQ(shownPanel(menu), MenuManager::MatchMakingPanel);
  seconds(1.0f);
  EXPECT_EQ(shownPanel(menu), MenuManager::LoadingPanel);
  seconds(2.1f);
  frames(1);
  EXPECT_EQ(engine().scenes().activeIndex(), 2);  // any map but "Map1" plays the second scene
}

TEST_F(MenuManagerTest, TheBackKeyAndTheBackButtonWalkThePanelsBack) {
  setString("Tutorial", "Done");
  MenuManager& menu = openMenu();
  EXPECT_FALSE(engine::test::activeChild(canvas(), "Back"));  // nothing behind the first panel
  ASSERT_TRUE(tap("Modes"));
  ASSERT_TRUE(tap("Sniper"));
  EXPECT_EQ(shownPanel(menu), MenuManager::SniperPanel);
  engine::InputModule::current().scriptKey("C");  // crouch is no way back
  frames(2);
  EXPECT_EQ(shownPanel(menu), MenuManager::SniperPanel);
  engine::InputModule::current().scriptKey("Escape");
  frames(2);
  EXPECT_EQ(shownPanel(menu), 1);
  ASSERT_TRUE(tap("Sniper"));
  engine::InputModule::current().scriptKey("Backspace");
  frames(2);
  EXPECT_EQ(shownPanel(menu), 1);
  ASSERT_TRUE(tap("Back"));
  EXPECT_EQ(shownPanel(menu), MenuManager::FirstPanel);
  // With no panel behind the first one, Escape asks about leaving the game instead of going back,
  // and Stay returns to where it was.
  engine::InputModule::current().scriptKey("Escape");
  frames(2);
  EXPECT_EQ(shownPanel(menu), MenuManager::ExitPanel);
  ASSERT_TRUE(tap("Stay"));
  EXPECT_EQ(shownPanel(menu), MenuManager::FirstPanel);
}

// From 4:3 to 21:9 every button and text of the home, campaign and shop panels is whole on
// screen.
TEST_F(MenuManagerTest, EveryPanelFitsWindowsFromFourByThreeToTwentyOneByNine) {
  setString("Tutorial", "Done");
  openMenu();
  const std::pair<int, int> windows[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1280, 720}, {2560, 1080}};
  for (const auto& [w, h] : windows) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine().module<engine::RenderModule>().setHeadlessScreenSize({w, h});
    for (const char* route : {"", "Modes/Campaign", "Shop"}) {
      SCOPED_TRACE(route);
      // Every route is written from the first panel, so each one starts there, whatever the route
      // before left open.
      MenuManager::Instance()->EnablePanel(MenuManager::FirstPanel);
      // Walks the route one tap at a time. "Modes/Campaign" taps Modes, keeps "Campaign", taps
      // that and ends with an empty rest. The empty route taps nothing and checks the home panel
      // itself.
      for (std::string rest = route; !rest.empty();) {
        const size_t slash = rest.find('/');
        ASSERT_TRUE(tap(rest.substr(0, slash)));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
      }
      frames(2);
      const engine::Vec2 screen(static_cast<float>(w), static_cast<float>(h));
      int checked = 0;
      for (auto* text : canvas()->getComponentsInChildren<engine::Text>()) {
        if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
        const auto corners = engine::UiModule::current().screenCorners(*text->gameObject());
        if (!corners) continue;
        ++checked;
        for (const engine::Vec2& c : *corners) {
          // One pixel of overhang is allowed on each side, so that rounding of the scaled layout
          // does not fail the test.
          EXPECT_TRUE(c.x >= -1.0f && c.y >= -1.0f && c.x <= screen.x + 1.0f && c.y <= screen.y + 1.0f)
              << text->gameObject()->name() << " \"" << text->text << "\" reaches " << c.x << "," << c.y;
        }
      }
      // Hidden and empty texts are skipped above, so without this count a panel that showed
      // nothing would pass.
      EXPECT_GT(checked, 5);
    }
  }
}

TEST_F(MenuManagerTest, ArrowsMoveTheFocusAndEnterPressesIt) {
  setString("Tutorial", "Done");
  MenuManager& menu = openMenu();
  const engine::UiNavigator& focus = engine().module<engine::UiModule>().navigator();
  // ASSERT_TRUE inside a lambda leaves only the lambda, not the test, and needs it to return void.
  // The two frames let the key reach the navigator and the menu react.
  auto key = [&](const char* name) {
    ASSERT_TRUE(engine::InputModule::current().scriptKey(name)) << name;
    frames(2);
  };
  auto focusedName = [&] { return focus.focused() ? focus.focused()->name() : std::string("(none)"); };
  EXPECT_EQ(focus.focused(), nullptr);
  key("Down");  // the first key focuses the top-left button
  EXPECT_EQ(focusedName(), "Play");
  key("Down");
  EXPECT_EQ(focusedName(), "Modes");
  key("Return");
  EXPECT_EQ(shownPanel(menu), 1);
  // The focus follows onto the mode panel, so Enter again picks a mode.
  EXPECT_EQ(focusedName(), "Back");
  key("Down");
  EXPECT_EQ(focusedName(), "Campaign");
  key("Right");
  EXPECT_EQ(focusedName(), "Sniper");
  key("Space");
  EXPECT_EQ(shownPanel(menu), MenuManager::SniperPanel);
  EXPECT_EQ(getString("Mode"), "Sniper");
  ASSERT_NE(focus.focused(), nullptr);
  // A finger takes over: the frame goes until a key is used again.
  ASSERT_TRUE(tap("Back"));
  // A tap drops the focus altogether, so the next key starts afresh instead of going on from the
  // old button.
  EXPECT_EQ(focus.focused(), nullptr);
  EXPECT_EQ(shownPanel(menu), 1);
}

TEST_F(MenuManagerTest, AHeldStickStepsOnceThenRepeatsAfterADelay) {
  setString("Tutorial", "Done");
  openMenu();
  ASSERT_TRUE(tap("Modes"));
  const engine::UiNavigator& focus = engine().module<engine::UiModule>().navigator();
  // Feeds a raw SDL axis event to the input module, the way a real controller would. 32767 is the
  // axis pushed fully to the right and 0 is the stick let go. The axis holds its value between
  // events, so one push stays held while frames run.
  auto stick = [&](Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    engine::InputModule::current().handleEvent(e);
  };
  std::vector<std::string> seen;
  auto note = [&] { seen.push_back(focus.focused() ? focus.focused()->name() : "(none)"); };
  stick(32767);
  frames(1);
  note();  // the first push focuses the panel's first button
  seconds(engine::UiNavigator::kRepeatDelay * 0.5f);
  note();  // held, not yet repeating
  // With the half delay already run, this carries the hold just past kRepeatDelay. The small extra
  // must stay short, as a longer hold could bring a further step.
  seconds(engine::UiNavigator::kRepeatDelay * 0.5f + 0.05f);
  note();  // the delay is over: one step to the right
  stick(0);
  frames(2);
  note();
  // The release in between is what makes this a new push: it steps at once, where a stick still
  // held would have to wait for its repeat.
  stick(32767);
  frames(1);
  note();  // let go and pushed again: a step at once
  stick(0);
  frames(1);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], "Back");
  EXPECT_EQ(seen[1], "Back");
  EXPECT_NE(seen[2], "Back");
  EXPECT_EQ(seen[3], seen[2]);
  EXPECT_NE(seen[4], seen[3]);
}

TEST_F(MenuManagerTest, CoinsCountUpToTheBalanceAndTheZombieRecordsShow) {
  // Stored before the menu opens, so 1200 stands there at once with no counting. Only the later
  // change, announced through CashShown, is animated.
  setInt("Cash", 1200);
  setInt("TOTAL_ZOMBIES_KILLED", 87);
  setInt("TOTAL_TIME_TAKKEN", 301);
  setInt("TOTAL_WAVES_COMPLETED", 6);
  MenuManager& menu = openMenu();
  ASSERT_FALSE(menu.coinsText.empty());
  EXPECT_EQ(text(menu.coinsText[0]), "1200");
  EXPECT_EQ(text(menu.MaxKillsTXT), "87");
  EXPECT_EQ(text(menu.MAXTime), "301 Sec");
  EXPECT_EQ(text(menu.MAXWaves), "6");

  setInt("Cash", 1400);
  menu.CashShown();
  frames(10);
  // Ten frames are about a sixth of a second, too short for the count to finish, so the label must
  // lie strictly between the old and the new balance.
  const int between = std::stoi(text(menu.coinsText[0]));
  EXPECT_GT(between, 1200);
  EXPECT_LT(between, 1400);
  seconds(1.0f);
  EXPECT_EQ(text(menu.coinsText[0]), "1400");
}

TEST_F(MenuManagerTest, TheTrainingButtonShowsOnlyWhenTheProjectHasATrainingScene) {
  MenuManager& menu = openMenu();
  ASSERT_TRUE(menu.trainingButton);
  // Scene indices start at 0, so the training scene exists only when the count is greater than its
  // index. The test thus holds for projects with and without it.
  const bool hasScene = engine().project().sceneCount() > MenuManager::kTrainingScene;
  EXPECT_EQ(menu.trainingButton->activeSelf(), hasScene);
}

}  // namespace
}  // namespace front_end::test
