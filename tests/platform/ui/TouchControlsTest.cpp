/*
 * Puts scripted fingers on the on-screen stick, look pad and fire button, then reads the result
 * through the axes and buttons that Input reports. The usual order is to build the controls,
 * script touches by finger id, run a frame and then read Input. Expected values are in canvas
 * units, so they hold at both screen sizes. One test instead checks when touch controls appear at
 * all.
 */
#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/TouchLookPad.h"
#include "platform/ui/TouchOnly.h"
#include "UiFixture.h"

namespace engine::test {
namespace {

class TouchControlsTest : public UiFixture {
 protected:
  // The usual phone layout: move stick bottom-left, fire button bottom-right, look pad over
  // the right half behind the button.
  void build() {
    GameObject* root = canvas("Controls");
    // Made before the fire button, so as the earlier sibling it lies behind it and gets just the
    // touches the button does not cover. Anchors from half to full width with zero size fill the
    // right half.
    GameObject* pad = rect(root, "LookPad", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Invisible, yet its whole rect still catches touches because no alpha threshold is set.
    pad->getComponent<Image>()->color = Color::clear();
    pad->addComponent<TouchLookPad>();
    GameObject* stick = rect(root, "Stick", {0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {200, 200});
    joystick = stick->addComponent<TouchJoystick>();
    // In canvas units: a thumb 60 units from the centre is full deflection.
    joystick->radius = 60;
    fire = rect(root, "Fire", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-120, 120}, {100, 100});
    fire->addComponent<TouchButton>()->button = "Fire1";
  }
  // Takes a canvas point measured from the bottom-left corner and flips y for the screen. At
  // 1280x720 (1160, 120) becomes (1160, 600).
  Vec2 canvasToScreen(Vec2 p) {
    const Vec2 s = ui().screenSize();
    const float k = std::exp2(0.5f * (std::log2(s.x / 1280.0f) + std::log2(s.y / 720.0f)));
    return {p.x * k, s.y - p.y * k};
  }
  // Both pointers belong to the last build(); after clearScene() they dangle until build() runs
  // again.
  TouchJoystick* joystick = nullptr;
  GameObject* fire = nullptr;
};

TEST_F(TouchControlsTest, ThreeFingersMoveLookAndFireTogetherAtBothScreenSizes) {
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
    SCOPED_TRACE(std::to_string(size.x));
    world().clearScene();
    setScreen(size.x, size.y);
    build();
    const Vec2 w = Vec2(ui().screenSize());
    const float k = canvasToScreen({1, 0}).x;  // pixels per canvas unit
    // w.x / k is the canvas width in units, 1280 on the first screen and about 1431 on the second.
    // The button is anchored 120 in from the right edge.
    const Vec2 fireAt = canvasToScreen({w.x / k - 120, 120});

    // 30 of the radius of 60 gives the 0.5 expected below.
    InputScript::touchDown(1, canvasToScreen({150 + 30, 150}));  // half way to the right
    // Three quarters of the way across and 400 up: on the look pad and well clear of the fire
    // button.
    InputScript::touchDown(2, canvasToScreen({w.x / k * 0.75f, 400}));
    InputScript::touchDown(3, fireAt);
    frames(1);
    EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.5f, 1e-4);
    EXPECT_NEAR(Input::getAxisRaw("Vertical"), 0.0f, 1e-4);
    EXPECT_TRUE(Input::getButtonDown("Fire1"));

    // This leaves the stick's rect, which ends 100 units from its centre, but the finger that
    // pressed the stick goes on steering it.
    InputScript::touchMove(1, canvasToScreen({150, 150 + 200}));  // far up: clamped to 1
    // 50 units right and 20 up, at 0.1 per unit, give 5 and 2. Counting pixels would give other
    // values on the larger screen.
    InputScript::touchMove(2, canvasToScreen({w.x / k * 0.75f + 50, 420}));
    frames(1);
    EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.0f, 1e-4);
    EXPECT_NEAR(Input::getAxisRaw("Vertical"), 1.0f, 1e-4);
    EXPECT_NEAR(Input::getAxisRaw("Mouse X"), 5.0f, 1e-3) << "50 canvas units at 0.1";
    EXPECT_NEAR(Input::getAxisRaw("Mouse Y"), 2.0f, 1e-3);
    EXPECT_TRUE(Input::getButton("Fire1"));
    // The down state lasts for the frame of the press alone, while the held state goes on.
    EXPECT_FALSE(Input::getButtonDown("Fire1"));
    frames(1);
    // The pad reports movement per frame, unlike the stick, which holds its deflection while the
    // thumb rests.
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X"), 0.0f) << "a still finger does not look";

    InputScript::touchUp(1, canvasToScreen({150, 350}));
    InputScript::touchUp(3, fireAt);
    frames(1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0.0f);
    EXPECT_TRUE(Input::getButtonUp("Fire1"));
    // build() sets no handle, so everything above has also shown that the stick works without one.
    EXPECT_EQ(joystick->handle.get(), nullptr);
    // The last finger is lifted before the loop clears the scene, so no press carries over into
    // the next size.
    InputScript::touchUp(2, canvasToScreen({0, 0}));
    frames(1);
  }
}

TEST_F(TouchControlsTest, HidingAPressedButtonLetsGo) {
  build();
  InputScript::touchDown(1, canvasToScreen({1280 - 120, 120}));
  frames(1);
  ASSERT_TRUE(Input::getButton("Fire1"));
  // The finger is still down and no release is scripted. Without letting go here, the trigger
  // would stay held with nothing left to release it.
  fire->setActive(false);
  frames(1);
  EXPECT_FALSE(Input::getButton("Fire1"));
}

TEST_F(TouchControlsTest, AFireButtonThatLooksWhenDraggedFiresAndAimsWithOneThumb) {
  for (const bool dragLooks : {false, true}) {
    SCOPED_TRACE(dragLooks);
    world().clearScene();
    build();
    fire->getComponent<TouchButton>()->dragLooks = dragLooks;
    const Vec2 at = canvasToScreen({1280 - 120, 120});
    InputScript::touchDown(1, at);
    frames(1);
    // 30 left and 10 up stays within the 100-unit button. With looking on, that gives -3 and 1 at
    // 0.1 per unit; with it off, the same drag turns nothing.
    InputScript::touchMove(1, canvasToScreen({1280 - 120 - 30, 120 + 10}));
    frames(1);
    EXPECT_TRUE(Input::getButton("Fire1")) << "the thumb still holds the trigger";
    EXPECT_NEAR(Input::getAxisRaw("Mouse X"), dragLooks ? -3.0f : 0.0f, 1e-3) << "30 canvas units at 0.1";
    EXPECT_NEAR(Input::getAxisRaw("Mouse Y"), dragLooks ? 1.0f : 0.0f, 1e-3);
    InputScript::touchUp(1, at);
    frames(1);
  }
}

TEST_F(TouchControlsTest, AFloatingStickCentresWhereTheThumbLandsAndAFixedOneKeepsItsPlace) {
  for (const bool floating : {true, false}) {
    SCOPED_TRACE(floating ? "floating" : "fixed");
    world().clearScene();
    // A catch area over the lower left, the ring at (150, 150) inside it.
    GameObject* zone = rect(canvas("Controls"), "Zone", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {600, 500});
    zone->getComponent<Image>()->color = Color::clear();
    // The zone starts at the canvas origin with its pivot there, so the ring's anchored position
    // reads in the same units as the touch points below.
    GameObject* ring = rect(zone, "Base", {0, 0}, {0, 0}, {0.5f, 0.5f}, {150, 150}, {200, 200});
    // Sits on the zone and not on the ring, so a press anywhere in the 600x500 area takes the
    // stick.
    auto* stick = zone->addComponent<TouchJoystick>();
    stick->radius = 60;
    stick->base.reset(ring->getComponent<RectTransform>());
    stick->floating = floating;
    stick->awake();  // the base's resting place, read after the fields are set

    InputScript::touchDown(1, canvasToScreen({400, 300}));  // well away from the ring
    frames(1);
    const Vec2 ringAt = ring->getComponent<RectTransform>()->anchoredPosition;
    if (floating) {
      EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.0f, 1e-4) << "the press is the centre";
      EXPECT_NEAR(ringAt.x, 400.0f, 1e-3);
      EXPECT_NEAR(ringAt.y, 300.0f, 1e-3);
    } else {
      // The press is (250, 150) from the ring's centre. Clamped to length 1, its x is 250 / 291.5,
      // about 0.86.
      EXPECT_GT(Input::getAxisRaw("Horizontal"), 0.7f) << "pushed towards the press, clamped to 1";
      EXPECT_EQ(ringAt, Vec2(150, 150));
    }
    InputScript::touchMove(1, canvasToScreen({430, 300}));
    frames(1);
    // Floating: 30 of 60 to the right of the press. Fixed: far off the ring, so along (280, 150), clamped.
    const float expected = floating ? 0.5f : 280.0f / std::hypot(280.0f, 150.0f);
    // The fixed case comes to about 0.88: clamping shortens the vector but keeps its direction, so
    // x stays below 1.
    EXPECT_NEAR(Input::getAxisRaw("Horizontal"), expected, 1e-3f);
    InputScript::touchUp(1, canvasToScreen({430, 300}));
    frames(1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
    // A floating ring has moved to (400, 300) by now and must return; a fixed one never left.
    EXPECT_EQ(ring->getComponent<RectTransform>()->anchoredPosition, Vec2(150, 150)) << "the ring goes back";
  }
}

TEST_F(TouchControlsTest, TouchOnlyControlsShowOnlyWhenFingersAreTheWayToPlay) {
  for (const bool touch : {false, true}) {
    engine().module<InputModule>().setMouseEmulatesTouch(touch);
    // Built outside the world so that the component is in place when the object joins it. The
    // check follows attach() with no frame between, so the choice must be made there.
    GameObject* controls = createDetached("Controls");
    controls->addComponent<TouchOnly>();
    world().attach(controls);
    EXPECT_EQ(controls->activeSelf(), touch);
  }
}

}  // namespace
}  // namespace engine::test
