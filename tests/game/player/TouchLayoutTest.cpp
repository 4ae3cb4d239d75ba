/*
 * Plays the shipped touch controls with scripted fingers and reads the result through the same
 * input axes the game uses. Setup puts the player template into the shipped content world, and
 * each touch is followed by one frame so that the controls can react.
 */
#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/TouchJoystick.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

// The shipped player's touch controls, played with fingers at the reference 1280 × 720.
class TouchLayoutTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    engine().module<InputModule>().setMouseEmulatesTouch(true);
    player = instantiate(engine().assets().templateRoot("templates/player.json"));
    ASSERT_NE(player, nullptr);
    frames(2);
  }
  GameObject* player = nullptr;
};

TEST_F(TouchLayoutTest, TheMoveStickFloatsToTheThumbAndTheFireButtonAims) {
  auto* stick = player->getComponentInChildren<TouchJoystick>();
  ASSERT_TRUE(stick && stick->base && stick->floating);
  // The resting place is kept to prove both that the ring moves to the thumb and that it returns
  // exactly.
  const Vec2 rest = stick->base->anchoredPosition;
  // Screen y grows down: (420, 720 - 300) is inside the catch area, well off the ring.
  InputScript::touchDown(1, {420.0f, 420.0f});
  frames(1);
  EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.0f, 1e-4) << "where the thumb lands is the centre";
  EXPECT_NE(stick->base->anchoredPosition, rest);
  // Only the distance from the landing point counts: 40 / 80 gives half deflection.
  InputScript::touchMove(1, {460.0f, 420.0f});
  frames(1);
  EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.5f, 1e-3) << "40 of the radius 80";
  // Lifting the finger must send the ring home, or the next touch would start from the wrong
  // place.
  InputScript::touchUp(1, {460.0f, 420.0f});
  frames(1);
  EXPECT_EQ(stick->base->anchoredPosition, rest);

  // Starts as false, so a player without any "Fire1" button fails as well.
  bool fireLooks = false;
  for (const TouchButton* button : player->getComponentsInChildren<TouchButton>())
    if (button->button == "Fire1") fireLooks = button->dragLooks;
  EXPECT_TRUE(fireLooks) << "the fire button also aims when dragged";
}

}  // namespace
}  // namespace player::test
