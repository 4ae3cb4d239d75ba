/*
 * Works the shipped menu and the pause panel through scripted controls and keys, with no touch.
 * The tests walk a panel with reachable, which collects by name the controls the D-pad can get to,
 * then set the focus on one of them and press UiSubmit. Because a submit can change the panel, the
 * walk is made again after it. The last test checks the opposite during play, where the same keys
 * must leave the HUD without a focus.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/input/InputModule.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiModule.h"
#include "support/ShippedContentFixture.h"
#include "support/UiTap.h"

namespace frontend::test {
namespace {

using engine::GameObject;

// The shipped menu and pause panel worked with the pad's D-pad and A alone.
class PadNavigationTest : public engine::test::ShippedContentFixture {
 protected:
  engine::UiNavigator& navigator() { return engine().module<engine::UiModule>().navigator(); }
  // The two frames let the press take effect before the caller reads the focus.
  void press(const char* control) {
    engine().module<engine::InputModule>().scriptPress(control);
    frames(2);
  }
  std::string focusedName() {
    GameObject* f = navigator().focused();
    return f ? f->name() : "";
  }
  /// Every control the D-pad reaches from the first focus, with the objects themselves.
  std::map<std::string, engine::Ref<GameObject>> reachable() {
    // With no focus yet this press sets the first one; otherwise it moves the focus and the walk
    // starts from where it lands.
    press("UiDown");
    std::map<std::string, engine::Ref<GameObject>> seen;
    std::vector<engine::Ref<GameObject>> todo;
    if (GameObject* first = navigator().focused()) todo.emplace_back(first);
    while (!todo.empty()) {
      engine::Ref<GameObject> at = todo.back();
      todo.pop_back();
      // Controls are told apart by name, so a second one of the same name is skipped. This also
      // ends the walk, since neighbours lead back to each other.
      if (!at || seen.count(at->name())) continue;
      seen[at->name()] = at;
      for (const char* direction : {"UiUp", "UiDown", "UiLeft", "UiRight"}) {
        // The press before may have moved the focus, so it is put back to try every direction from
        // the same control.
        navigator().setFocus(at.get());
        press(direction);
        if (GameObject* next = navigator().focused(); next && !seen.count(next->name())) todo.emplace_back(next);
      }
    }
    return seen;
  }
};

TEST_F(PadNavigationTest, EveryModeOfTheMenuIsReachedAndAPressStartsIt) {
  engine::Prefs::setString("Tutorial", "Done");
  engine().scenes().loadNow(Scenes::Startup);
  frames(5);
  ASSERT_EQ(engine().scenes().activeIndex(), Scenes::Menu);
  EXPECT_EQ(navigator().focused(), nullptr) << "no focus until the D-pad is used";
  auto home = reachable();
  ASSERT_TRUE(home.count("Modes"));
  navigator().setFocus(home["Modes"].get());
  press("UiSubmit");

  // Walked anew, since the references in home belong to the panel just left.
  auto modes = reachable();
  for (const char* mode : {"Campaign", "Sniper", "Zombie", "MultiPlayer"}) EXPECT_TRUE(modes.count(mode)) << mode;
  navigator().setFocus(modes["Zombie"].get());
  press("UiSubmit");

  auto zombie = reachable();
  ASSERT_TRUE(zombie.count("Play"));
  navigator().setFocus(zombie["Play"].get());
  press("UiSubmit");
  // 150 frames are 2.5 seconds at 60 a second, so the bar has run out.
  frames(150);  // the two-second loading bar
  EXPECT_EQ(engine().scenes().activeIndex(), 3);
}

TEST_F(PadNavigationTest, ThePausePanelIsWorkedWithThePad) {
  // A fatal failure inside loadLevel would end just that function; the macro ends the test too.
  ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
  frames(5);
  GameManager* level = GameManager::Instance();
  ASSERT_NE(level, nullptr);
  press("Cancel");  // Start
  ASSERT_TRUE(level->reference[GameManager::PausePanel]->activeSelf());

  auto controls = reachable();
  for (const char* button : {"Resume", "Restart", "Home"}) EXPECT_TRUE(controls.count(button)) << button;
  EXPECT_FALSE(controls.count("PauseButton")) << "the HUD under the panel is out of reach";

  navigator().setFocus(controls["Resume"].get());
  press("UiSubmit");
  EXPECT_TRUE(level->reference[GameManager::InPlay]->activeSelf());
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
}

TEST_F(PadNavigationTest, InPlayTheArrowsSpaceAndDPadPlayAndOnThePausePanelTheyWorkIt) {
  ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
  frames(5);
  GameManager* level = GameManager::Instance();
  ASSERT_NE(level, nullptr);
  auto key = [&](const char* name) {
    ASSERT_TRUE(engine().module<engine::InputModule>().scriptKey(name)) << name;
    frames(2);
  };
  for (const char* k : {"Down", "Right", "Space", "Return"}) {
    key(k);
    EXPECT_EQ(navigator().focused(), nullptr) << k << ": the HUD takes no focus in play";
  }
  press("UiDown");
  press("UiSubmit");
  EXPECT_EQ(navigator().focused(), nullptr) << "the D-pad and A neither";
  EXPECT_TRUE(level->reference[GameManager::InPlay]->activeSelf());

  key("Escape");
  ASSERT_TRUE(level->reference[GameManager::PausePanel]->activeSelf());
  key("Down");
  EXPECT_NE(navigator().focused(), nullptr) << "the pause panel is worked with the arrows";
  GameObject* resume = engine::test::activeChild(level->reference[GameManager::PausePanel].get(), "Resume");
  ASSERT_NE(resume, nullptr);
  // Set by hand, so Return does not depend on where Down put the focus.
  navigator().setFocus(resume);
  key("Return");
  EXPECT_TRUE(level->reference[GameManager::InPlay]->activeSelf());
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  // The same key gave a focus on the pause panel a moment ago; now it must give none.
  key("Down");
  EXPECT_EQ(navigator().focused(), nullptr) << "back in play the arrows walk again";
}

}  // namespace
}  // namespace frontend::test
