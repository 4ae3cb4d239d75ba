/*
 * Checks the shipped player and test area templates as content, so that a broken reference or
 * binding shows up without a whole level being loaded. A template is instantiated into the
 * fixture's world, then its sliders, labels and health bar are reached through the fields of the
 * player's own components. Stored preferences are the state that passes between players: one test
 * changes the sliders, destroys that player and expects the next one to start from the saved
 * values. Frames are run wherever a result depends on the player's per-frame update.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Ladder.h"
#include "player/TriggerWeapon.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

class PlayerContentTest : public engine::test::EngineFixture {
 protected:
  // Starts from the base fixture's settings and replaces only the content folder, which makes the
  // tests read the project's real templates.
  engine::EngineConfig config() const override {
    engine::EngineConfig c = EngineFixture::config();
    c.contentDir = GF_SOURCE_DIR "/content";
    return c;
  }
  /// The player as every level scene places it.
  GameObject* spawnPlayer() {
    GameObject* player = engine::instantiate(engine().assets().templateRoot("templates/player.json"));
    EXPECT_NE(player, nullptr);
    return player;
  }
  // An unset field or an object without a Text yields "<no text>", so a broken reference fails as
  // a readable mismatch instead of a crash.
  static std::string textOf(const UiTextRef& field) {
    const auto* text = field ? field->getComponent<Text>() : nullptr;
    return text ? text->text : "<no text>";
  }
  // Null means either that the field is unset or that its object has no Slider.
  static Slider* sliderOf(const UiSliderRef& field) { return field ? field->getComponent<Slider>() : nullptr; }
};

TEST_F(PlayerContentTest, TheTestAreaHasAWiredLadderAndEveryPickup) {
  engine::GameObject* area = engine::instantiate(engine().assets().templateRoot("templates/player_test_area.json"));
  ASSERT_NE(area, nullptr);
  auto* ladder = area->getComponentInChildren<Ladder>();
  ASSERT_NE(ladder, nullptr);
  ASSERT_TRUE(ladder->ladderBottom && ladder->ladderTop);
  // The top must lie more than 10 units above the bottom, which also catches two swapped ends.
  EXPECT_GT(ladder->ladderTop->position().y - ladder->ladderBottom->position().y, 10.0f);
  for (const char* tag : {"Health", "Gernade", "PickUpWeapon"}) EXPECT_NE(engine::findWithTag(tag), nullptr) << tag;
  EXPECT_NE(area->getComponentInChildren<TriggerWeapon>(), nullptr);
}

TEST_F(PlayerContentTest, TheSettingsSlidersStoreTheirValuesAndKeepThemForTheNextLevel) {
  floor(world());
  GameObject* first = spawnPlayer();
  ASSERT_NE(first, nullptr);
  auto* body = first->getComponent<playercontroller>();
  auto* look = first->getComponent<playerrotate>();
  ASSERT_TRUE(body && look);
  Slider* moveBar = sliderOf(body->MovementSpeedBar);
  Slider* sensBar = sliderOf(look->SensitivityBar);
  ASSERT_TRUE(moveBar && sensBar);
  EXPECT_FLOAT_EQ(moveBar->value, 5.0f);
  EXPECT_EQ(textOf(body->MoveSpeedValue), "50%");
  EXPECT_FLOAT_EQ(sensBar->value, 2.0f);
  EXPECT_EQ(textOf(look->SensPercenetage), "20%");
  frames(2);

  // Moving the sliders reaches the player's own operations through the content binding.
  sensBar->setValue(3.5f);
  moveBar->setValue(7.0f);
  // The label shows ten times the slider value as a percentage: 3.5 gives "35%", and the move
  // speed 7 gives "70%".
  EXPECT_EQ(textOf(look->SensPercenetage), "35%");
  EXPECT_FLOAT_EQ(Prefs::getFloat("TouchSens"), 3.5f);
  EXPECT_EQ(Prefs::getInt("TouchChange"), 1);
  EXPECT_FLOAT_EQ(look->normalSens, 3.5f);
  EXPECT_EQ(textOf(body->MoveSpeedValue), "70%");
  EXPECT_FLOAT_EQ(Prefs::getFloat("PlayerMove_Speed"), 7.0f);
  EXPECT_EQ(Prefs::getInt("SettingChange"), 1);
  EXPECT_FLOAT_EQ(body->normalspeed, 7.0f);
  EXPECT_FLOAT_EQ(body->runspeed, 7.0f);

  // With the first player gone, the second can only get 3.5 and 7 from the stored preferences.
  engine::destroy(first);
  frames(1);
  GameObject* next = spawnPlayer();
  ASSERT_NE(next, nullptr);
  body = next->getComponent<playercontroller>();
  look = next->getComponent<playerrotate>();
  EXPECT_FLOAT_EQ(look->normalSens, 3.5f);
  EXPECT_FLOAT_EQ(sliderOf(look->SensitivityBar)->value, 3.5f);
  EXPECT_EQ(textOf(look->SensPercenetage), "35%");
  EXPECT_FLOAT_EQ(body->normalspeed, 7.0f);
  EXPECT_FLOAT_EQ(sliderOf(body->MovementSpeedBar)->value, 7.0f);
  EXPECT_EQ(textOf(body->MoveSpeedValue), "70%");
}

TEST_F(PlayerContentTest, TheHealthBarFollowsHitPointsAndTurnsRedAtTenOrFewer) {
  Prefs::setString("Mode", "MultiPlayer");  // the player outlives zero hit points here
  floor(world());
  GameObject* player = spawnPlayer();
  ASSERT_NE(player, nullptr);
  auto* body = player->getComponent<playercontroller>();
  auto* bar = body->HealthBar ? body->HealthBar->getComponent<Image>() : nullptr;
  ASSERT_NE(bar, nullptr);
  frames(2);

  struct Case {
    float hitpoints, fill;
    bool red;
    const char* text;
  };
  // In order: red stays once shown, until death turns the bar green again.
  for (const Case& c : {Case{1000.0f, 1.0f, false, "1000"}, Case{500.4f, 0.5f, false, "500.4"},
                        Case{10.5f, 0.01f, false, "10.5"}, Case{10.0f, 0.01f, true, "10"},
                        Case{50.0f, 0.05f, true, "50"}, Case{0.0f, 0.0f, false, "0"}}) {
    // The field is written directly, without a call to Damage, so one frame of the player's update
    // has to bring bar, colour and text into line.
    body->hitpoints = c.hitpoints;
    frames(1);
    // The fill is coarser than the text: 500.4 of 1000 expects 0.5, not 0.5004, and the tolerance
    // of 1e-5 is tight enough to tell them apart.
    EXPECT_NEAR(bar->fillAmount, c.fill, 1e-5f) << c.hitpoints;
    EXPECT_FLOAT_EQ(bar->color.r, c.red ? 1.0f : 0.0f) << c.hitpoints;
    EXPECT_FLOAT_EQ(bar->color.g, c.red ? 0.0f : 1.0f) << c.hitpoints;
    EXPECT_EQ(textOf(body->healthtext), c.text);
  }
}

}  // namespace
}  // namespace player::test
