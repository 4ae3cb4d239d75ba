/*
 * Checks that the menu's settings panel, the stored preferences and the objects they steer agree.
 * A test writes preferences, opens the menu so that they are read, then taps buttons or moves
 * sliders and looks at the stored value and the visible effect. The last test skips the menu and
 * loads a level, to show that the same keys reach the weapon camera and the HUD.
 */
#include "front_end/Setting.h"

#include <limits>

#include "front_end/ViewSettings.h"
#include "platform/ui/Canvas.h"
#include "player/machinegun.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "MenuSceneFixture.h"

namespace front_end::test {
namespace {

using engine::Prefs::getFloat;
using engine::Prefs::getInt;
using engine::Prefs::setFloat;
using engine::Prefs::setInt;

using SettingTest = MenuSceneFixture;

TEST_F(SettingTest, AFreshInstallStoresTheThreeSwitchesOnWithoutOpeningThePanel) {
  openMenu();
  // The default of -1 tells a switch that was really stored from one that is merely absent.
  EXPECT_EQ(getInt("musicvolume", -1), 1);
  EXPECT_EQ(getInt("sfxvolume", -1), 1);
  EXPECT_EQ(getInt("AutoShoot", -1), 1);
  Setting* s = Setting::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->musicOn->activeSelf());
  EXPECT_FALSE(s->musicOff->activeSelf());
  EXPECT_TRUE(s->autoShootOn->activeSelf());
  EXPECT_TRUE(s->musicSource->gameObject()->activeSelf());
  EXPECT_TRUE(s->invertLookOff->activeSelf());
}

TEST_F(SettingTest, TapsSwitchTheSameKeysAsThePauseMenuAndTheMusicObject) {
  // Written before the menu opens, so the panel has to show stored states it did not set itself.
  setInt("musicvolume", 0);
  setInt("AutoShoot", 0);
  engine::Prefs::setString("Tutorial", "Done");
  MenuManager& menu = openMenu();
  Setting* s = Setting::Instance();
  EXPECT_FALSE(s->musicSource->gameObject()->activeSelf());
  EXPECT_TRUE(s->autoShootOff->activeSelf());
  menu.EnablePanel(9);
  frames(1);
  ASSERT_TRUE(tap("MusicOff"));  // the OFF state is the button that switches music on
  EXPECT_EQ(getInt("musicvolume"), 1);
  EXPECT_TRUE(s->musicSource->gameObject()->activeSelf());
  // Each button carries the name of the state it shows, so tapping SoundOn stores 0.
  ASSERT_TRUE(tap("SoundOn"));
  EXPECT_EQ(getInt("sfxvolume"), 0);
  EXPECT_FALSE(s->sfxSource->gameObject()->activeSelf());
  ASSERT_TRUE(tap("AutoShootOff"));
  EXPECT_EQ(getInt("AutoShoot"), 1);
  ASSERT_TRUE(tap("InvertLookOff"));
  EXPECT_EQ(getInt("InvertLook"), 1);
  EXPECT_EQ(ViewSettings::verticalLookSign(), -1.0f);
}

TEST_F(SettingTest, SlidersStoreTheirValuesInsideTheirRangesAndDamagedOnesFallBack) {
  setFloat("FieldOfView", 400.0f);
  setFloat("HudScale", std::numeric_limits<float>::quiet_NaN());
  openMenu();
  Setting* s = Setting::Instance();
  EXPECT_EQ(ViewSettings::fieldOfView(), 90.0f);
  EXPECT_EQ(ViewSettings::hudScale(), 1.0f);
  EXPECT_EQ(s->fieldOfViewText->getComponent<engine::Text>()->text, "90\xc2\xb0");
  s->lookSensitivity->setValue(7.5f);
  EXPECT_FLOAT_EQ(getFloat("TouchSens"), 7.5f);
  EXPECT_EQ(getInt("TouchChange"), 1);
  // Called directly, past the slider, to show that the handler itself limits the value: 5.0 is
  // stored as 2.0.
  s->ScopedSensitivityChanged(5.0f);
  EXPECT_FLOAT_EQ(getFloat("ScopedSens"), 2.0f);
  // The field of view is stored in whole degrees, so 72.4 becomes 72, and that choice then wins
  // over the 65 passed in below.
  s->fieldOfView->setValue(72.4f);
  EXPECT_FLOAT_EQ(getFloat("FieldOfView"), 72.0f);
  EXPECT_EQ(ViewSettings::hipFieldOfView(65.0f), 72.0f);
  s->hudScale->setValue(1.1f);
  EXPECT_EQ(s->hudScaleText->getComponent<engine::Text>()->text, "110%");
}

TEST_F(SettingTest, TheLevelTakesTheFieldOfViewAndHudSizeSetInTheMenu) {
  setFloat("FieldOfView", 80.0f);
  setFloat("HudScale", 1.2f);
  std::string error;
  const auto scene = LevelSelection::writeDirectStart("Campaign", "NukeArea", 1, error);
  ASSERT_TRUE(scene) << error;
  engine().scenes().loadNow(*scene);
  seconds(1.5f);  // the weapon is drawn
  auto guns = engine::findObjectsOfType<machinegun>();  // the one in hand; the rest take it when drawn
  ASSERT_FALSE(guns.empty());
  for (machinegun* gun : guns) EXPECT_EQ(gun->normalFOV, 80.0f);
  auto* canvas = engine::find("LevelCanvas")->getComponent<engine::Canvas>();
  // A smaller reference width draws the HUD larger: 1280 / 1.2 is about 1066.7 units across the
  // same screen.
  EXPECT_NEAR(canvas->referenceResolution.x, 1280.0f / 1.2f, 0.01f);
}

}  // namespace
}  // namespace front_end::test
