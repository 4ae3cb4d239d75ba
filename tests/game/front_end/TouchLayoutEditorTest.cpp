/*
 * Follows touch settings from the menu through the preference store to the player object a level
 * would use. Tests tap and drag in the settings panel or the layout editor, then drop the menu and
 * instantiate the player template, so that only stored values can carry a choice over. One test
 * also restarts the engine over a store on disk, and another changes the screen size between
 * editing and playing. Positions are compared either as layout places or as pixels on the screen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "front_end/TouchLayout.h"
#include "front_end/TouchLayoutEditor.h"
#include "game_flow/GameKeys.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchJoystick.h"
#include "MenuSceneFixture.h"

namespace front_end::test {
namespace {

using namespace engine;

// The menu's touch settings, chosen with taps, as the level's player HUD then plays them.
class TouchSettingsTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    engine().module<InputModule>().setMouseEmulatesTouch(true);
    Prefs::setString("Tutorial", "Done");
  }
  void openSettings() {
    MenuManager& menu = openMenu();
    menu.EnablePanel(9);
    frames(1);
  }
  /// The shipped player, as a level starts it.
  GameObject* startPlayer() {
    // Clearing the world first means no menu object can pass the choice on; the new player has to
    // read it from the store.
    engine().world().clearScene();  // the menu goes; the store is what carries over
    frames(1);
    GameObject* player = instantiate(engine().assets().templateRoot("templates/player.json"));
    frames(2);
    return player;
  }
  /// A new engine over the player's store on disk, as the next launch of the game.
  void restartOnDisk() {
    // The base fixture is taken down and set up directly, then its store is replaced by the one in
    // dataDir_. Mouse emulation belongs to the engine's input module, so the new engine needs it
    // switched on again.
    EngineFixture::TearDown();
    EngineFixture::SetUp();
    Prefs::install(std::make_unique<SqlitePrefStore>(dataDir_));
    engine().module<InputModule>().setMouseEmulatesTouch(true);
  }
  void TearDown() override {
    // The engine goes first, as it may still hold the store inside the directory that is then
    // deleted.
    MenuSceneFixture::TearDown();
    std::filesystem::remove_all(dataDir_);
  }
  std::filesystem::path dataDir_ = std::filesystem::temp_directory_path() / ("gf_touch_" + std::to_string(::getpid()));
  void setScreen(int w, int h) { engine().module<RenderModule>().setHeadlessScreenSize({w, h}); }
  /// Opens the layout editor from the settings panel with a tap.
  TouchLayoutEditor& openEditor() {
    openSettings();
    EXPECT_TRUE(tap("TouchLayout"));
    GameObject* root = engine::find("TouchLayoutCanvas");
    EXPECT_NE(root, nullptr);
    return *root->getComponent<TouchLayoutEditor>();
  }
  // Looks for the button among the editor's active children only, and returns false when it is not
  // shown, so a caller can assert on the result.
  bool tapEditor(const std::string& name) {
    GameObject* target = engine::test::activeChild(engine::find("TouchLayoutCanvas"), name);
    if (!target) return false;
    const bool tapped = engine::test::tap(target);
    frames(1);
    return tapped;
  }
  Vec2 centreOf(const GameObject& object) {
    const auto corners = UiModule::current().screenCorners(object);
    EXPECT_TRUE(corners.has_value());
    // The mean of the four corners is the centre whatever the pivot or scale of the rect.
    return ((*corners)[0] + (*corners)[1] + (*corners)[2] + (*corners)[3]) * 0.25f;
  }
  /// A finger pressed on `object`, moved by `by` pixels in a few steps and lifted.
  void drag(const GameObject& object, const Vec2& by) {
    const Vec2 from = centreOf(object);
    InputScript::touchDown(1, from);
    frames(1);
    // The way is split into quarters with a frame after each, so the UI sees a moving finger: a
    // drag by -300 goes through -75, -150, -225 and -300.
    for (int i = 1; i <= 4; ++i) {
      InputScript::touchMove(1, from + by * (static_cast<float>(i) / 4.0f));
      frames(1);
    }
    InputScript::touchUp(1, from + by);
    frames(1);
  }
  /// The screen rect of an object: (left, top, right, bottom) in pixels.
  glm::vec4 screenRect(const GameObject& object) {
    const auto corners = *UiModule::current().screenCorners(object);
    // Takes the extremes of the corners, so the result does not depend on their order.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x, hi.y};
  }
  TouchLayout::Place defaultPlace(const std::string& name) {
    // Read from the template and not from an instance, so no stored layout can have changed it.
    return TouchLayout::placeOf(*TouchLayout::findControl(*engine().assets().templateRoot("templates/player.json"), name));
  }
};

TEST_F(TouchSettingsTest, TheFixedStickChoiceDecidesWhereTheStickCountsFrom) {
  struct Case {
    const char* taps;  // the buttons tapped on the settings panel, in order ("" for none)
    int storedFixed;
    bool floating;
  };
  const Case cases[] = {{"", 0, true}, {"StickFloating", 1, false}, {"StickFloating StickFixed", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    // Earlier cases store this key, and the first case needs it absent.
    Prefs::deleteKey("FixedStick");
    openSettings();
    // The names are tried in this fixed order, which fits the last case: StickFixed is tapped only
    // after StickFloating has been. A button shows the present state, so tapping StickFloating
    // selects the fixed stick.
    for (const std::string& name : {std::string("StickFloating"), std::string("StickFixed")}) {
      if (std::string(c.taps).find(name) != std::string::npos) {
        ASSERT_TRUE(tap(name));
      }
    }
    EXPECT_EQ(Prefs::getInt("FixedStick", 0), c.storedFixed);

    GameObject* player = startPlayer();
    auto* stick = player->getComponentInChildren<TouchJoystick>();
    ASSERT_TRUE(stick && stick->base);
    EXPECT_EQ(stick->floating, c.floating);
    const Vec2 rest = stick->base->anchoredPosition;
    // Inside the catch area, well off the ring.
    InputScript::touchDown(1, {420.0f, 420.0f});
    frames(1);
    if (c.floating) {
      EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.0f, 1e-4) << "the thumb's landing point is the centre";
      EXPECT_NE(stick->base->anchoredPosition, rest);
    } else {
      EXPECT_GT(Input::getAxisRaw("Horizontal"), 0.5f) << "the fixed ring is the centre";
      EXPECT_EQ(stick->base->anchoredPosition, rest);
    }
    // The finger is lifted before the next case, which presses with the same id again.
    InputScript::touchUp(1, {420.0f, 420.0f});
    frames(1);
  }
}

TEST_F(TouchSettingsTest, ADraggedAndSizedControlKeepsItsPlaceAfterARestartAndResetBringsBackTheDefault) {
  restartOnDisk();
  // The store on disk starts without this key. After the second restart below it is not set again,
  // because the disk has kept it.
  Prefs::setString("Tutorial", "Done");
  TouchLayoutEditor& editor = openEditor();
  GameObject* fire = editor.control("FireButton");
  ASSERT_NE(fire, nullptr);
  const Vec2 before = centreOf(*fire);
  drag(*fire, {-300.0f, -200.0f});  // screen y grows down: up and to the left
  EXPECT_NEAR(centreOf(*fire).x, before.x - 300.0f, 1.0f);
  EXPECT_NEAR(centreOf(*fire).y, before.y - 200.0f, 1.0f);
  ASSERT_TRUE(tapEditor("LayoutBigger"));
  ASSERT_TRUE(tapEditor("LayoutBigger"));
  // Copied now, because the control is gone once the page closes.
  const TouchLayout::Place edited = TouchLayout::placeOf(*fire);
  // Two taps on a control of scale 1 give 1.2, so a tap adds 0.1; multiplying by 1.1 twice would
  // give 1.21 and miss the tolerance.
  EXPECT_NEAR(edited.scale, 1.2f, 1e-4);
  ASSERT_TRUE(tapEditor("LayoutDone"));
  EXPECT_EQ(editor.control("FireButton"), nullptr) << "the page closed";
  // The layout is stored under a key that carries the screen size it was made on.
  EXPECT_TRUE(Prefs::hasKey("TouchLayout.1280x720"));

  restartOnDisk();
  GameObject* player = startPlayer();
  GameObject* levelFire = TouchLayout::findControl(*player, "FireButton");
  ASSERT_NE(levelFire, nullptr);
  EXPECT_NEAR(TouchLayout::placeOf(*levelFire).position.x, edited.position.x, 1e-3);
  EXPECT_NEAR(TouchLayout::placeOf(*levelFire).position.y, edited.position.y, 1e-3);
  EXPECT_NEAR(TouchLayout::placeOf(*levelFire).scale, 1.2f, 1e-4);
  // The level's fire button answers a finger where the player put it.
  InputScript::touchDown(2, centreOf(*levelFire));
  frames(1);
  EXPECT_TRUE(Input::getButton("Fire1"));
  InputScript::touchUp(2, centreOf(*levelFire));
  frames(1);

  TouchLayoutEditor& again = openEditor();
  ASSERT_NE(again.control("FireButton"), nullptr);
  EXPECT_NEAR(TouchLayout::placeOf(*again.control("FireButton")).position.x, edited.position.x, 1e-3)
      << "the editor opens on the stored layout";
  ASSERT_TRUE(tapEditor("LayoutReset"));
  // Reset removes the stored layout at once, before Done is tapped, and Done must not write the
  // old place back.
  EXPECT_FALSE(Prefs::hasKey("TouchLayout.1280x720"));
  const TouchLayout::Place original = defaultPlace("FireButton");
  ASSERT_NE(again.control("FireButton"), nullptr);
  EXPECT_EQ(TouchLayout::placeOf(*again.control("FireButton")).position, original.position);
  EXPECT_EQ(TouchLayout::placeOf(*again.control("FireButton")).scale, 1.0f);
  ASSERT_TRUE(tapEditor("LayoutDone"));
  player = startPlayer();
  EXPECT_EQ(TouchLayout::placeOf(*TouchLayout::findControl(*player, "FireButton")).position, original.position);
}

TEST_F(TouchSettingsTest, TheBackKeyLeavesTheEditorWithoutStoringAndTheKeysPageBackToTheSettings) {
  TouchLayoutEditor& editor = openEditor();
  GameObject* fire = editor.control("FireButton");
  ASSERT_NE(fire, nullptr);
  // Moves the control first, so that there is a change which the back key has to drop.
  drag(*fire, {-200.0f, 0.0f});
  InputModule::current().scriptKey("Escape");
  frames(2);
  EXPECT_EQ(editor.control("FireButton"), nullptr) << "the editor closed";
  EXPECT_FALSE(Prefs::hasKey("TouchLayout.1280x720"));
  MenuManager& menu = *MenuManager::Instance();
  EXPECT_EQ(shownPanel(menu), 9) << "back on the settings panel";
  ASSERT_TRUE(tap("Keys"));
  ASSERT_NE(engine::test::activeChild(canvas(), "KeyList"), nullptr);
  // The same key now closes the key list alone: the settings panel beneath it stays open.
  InputModule::current().scriptKey("Escape");
  frames(2);
  EXPECT_EQ(engine::test::activeChild(canvas(), "KeyList"), nullptr);
  EXPECT_EQ(shownPanel(menu), 9);
}

TEST_F(TouchSettingsTest, ALayoutFromASmallerScreenAndOddStoredValuesStayOnScreen) {
  // Laid out on a small wide screen: the fire button dragged to the far left edge.
  setScreen(1280, 540);
  TouchLayoutEditor& editor = openEditor();
  GameObject* fire = editor.control("FireButton");
  ASSERT_NE(fire, nullptr);
  // Further than the screen is wide, so the control has to stop at the left edge, at x = 0.
  drag(*fire, {-2000.0f, 0.0f});
  EXPECT_NEAR(screenRect(*fire).x, 0.0f, 1.0f) << "the editor keeps it on screen too";
  ASSERT_TRUE(tapEditor("LayoutDone"));
  const std::string saved = Prefs::getString("TouchLayout.1280x540");
  // The first case below plays this saved layout, so it would prove nothing if the text were
  // empty.
  ASSERT_FALSE(saved.empty());

  struct Case {
    const char* what;
    std::string stored;  // the layout stored for the small screen ("" keeps what the editor saved)
    bool moved;          // the fire button is somewhere else than its default
  };
  const Case cases[] = {
      {"the small screen's layout on a taller, narrower one", "", true},
      {"far off screen and far too large", R"({"FireButton":[-100000,90000,50]})", true},
      {"damaged", R"({"FireButton":"left")", false},
      {"not a number", R"({"FireButton":[null,1,1]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.stored.empty()) Prefs::setString("TouchLayout.1280x540", c.stored);
    // No layout is stored for 1280x960, so the one made at 1280x540 has to serve, fitted to the
    // new screen.
    setScreen(1280, 960);
    GameObject* player = startPlayer();
    GameObject* levelFire = TouchLayout::findControl(*player, "FireButton");
    ASSERT_NE(levelFire, nullptr);
    const glm::vec4 r = screenRect(*levelFire);
    EXPECT_GE(r.x, -0.5f);
    EXPECT_GE(r.y, -0.5f);
    EXPECT_LE(r.z, 1280.5f);
    EXPECT_LE(r.w, 960.5f);
    EXPECT_LE(TouchLayout::placeOf(*levelFire).scale, TouchLayout::kMaxScale);
    // Out-of-range numbers are pulled in and still count as a moved button, while text that cannot
    // be read, or a null coordinate, leaves the default place.
    EXPECT_EQ(TouchLayout::placeOf(*levelFire).position != defaultPlace("FireButton").position, c.moved);
  }
}

}  // namespace
}  // namespace front_end::test
