/*
 * Builds UI scenes and inspects the 2D draw list the render module makes from them, with no window
 * needed. Shapes are found by their colour and sometimes their texture, so the tests give the
 * shapes they look for distinct colours. The list is rebuilt on each request, so a changed
 * property shows without running a frame; presses, transitions, toasts and shakes do need frames
 * to pass. Icon painting and text fitting are tested directly, without a scene.
 */
#include <cmath>

#include "platform/render/DrawList2D.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PanelTransition.h"
#include "platform/ui/ShakeTween.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiDrawer.h"
#include "platform/ui/UiIcons.h"
#include "platform/input/InputScript.h"
#include "UiFixture.h"

namespace engine::test {
namespace {

class UiDrawTest : public UiFixture {
 protected:
  // The overlay the renderer would draw this frame (built headless).
  const DrawList2D& overlay() {
    // Refills the shared member, so a reference from an earlier call shows the new contents
    // afterwards and its vertices must not be held across calls.
    engine().module<RenderModule>().buildFrame(frame);
    return frame.overlay;
  }
  // The limits start inverted so that the first vertex sets both. If nothing matched they stay at
  // 1e9 and -1e9, so a count of zero means the bounds say nothing.
  struct Box {
    Vec2 lo{1e9f}, hi{-1e9f};
    int vertices = 0;
  };
  // Bounds of the overlay's vertices drawn with `texture` and a colour close to `colour`.
  Box drawn(uint32_t texture, glm::vec4 colour) {
    Box b;
    const DrawList2D& o = overlay();
    for (const DrawCommand2D& cmd : o.commands()) {
      // Texture 0 stands for plain, untextured shapes.
      if (cmd.texture != texture) continue;
      for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
        const Vertex2D& v = o.vertices()[i];
        // The distance includes alpha, so a shape that is faded or tinted no longer matches its
        // own colour.
        if (glm::length(v.colour - colour) > 1e-3f) continue;
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
        ++b.vertices;
      }
    }
    return b;
  }
  // The texture of the first vertex drawn in `colour`.
  uint32_t frameTexture(glm::vec4 colour) {
    const DrawList2D& o = overlay();
    for (const DrawCommand2D& cmd : o.commands())
      for (uint32_t i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i)
        if (glm::length(o.vertices()[i].colour - colour) < 1e-3f) return cmd.texture;
    // The same value as for a plain shape, so a colour that was not drawn looks untextured to the
    // caller.
    return 0;
  }
  // Shows where the inner cuts of a sliced sprite fall, which the outer bounds cannot tell. The
  // texture is ignored.
  bool hasVertexAtX(glm::vec4 colour, float x) {
    for (const Vertex2D& v : overlay().vertices())
      if (glm::length(v.colour - colour) < 1e-3f && std::fabs(v.position.x - x) < 1e-3f) return true;
    return false;
  }
  FrameDesc frame;
};

TEST_F(UiDrawTest, ALabelAndAButtonDrawInTheirRects) {
  GlyphAtlas* atlas = engine().module<RenderModule>().glyphAtlas();
  if (!atlas) GTEST_SKIP() << "UI font not installed";
  GameObject* root = canvas("Canvas");
  GameObject* button = centred(root, "Play", {0, -100}, {200, 60});
  button->getComponent<Image>()->color = {0.2f, 0.4f, 0.8f, 1};
  button->getComponent<Image>()->sprite = "rounded";
  button->addComponent<Button>();
  GameObject* label = centred(root, "Title", {0, 100}, {400, 80}, false);
  auto* text = label->addComponent<Text>();
  text->text = "GUNFRONT";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = {1, 1, 0, 1};

  const Box b = drawn(0, {0.2f, 0.4f, 0.8f, 1});  // the sprite id is not 0: expect nothing plain
  EXPECT_EQ(b.vertices, 0);
  // Glyphs carry the atlas texture and the text's colour. The label's rect is 400x80 centred 100
  // units above the middle, so it spans x 440 to 840 and y 220 to 300.
  const Box l = drawn(atlas->textureId(), {1, 1, 0, 1});
  // Stops here if no glyph was drawn, since the bounds below would be meaningless.
  ASSERT_GT(l.vertices, 0);
  EXPECT_GE(l.lo.x, 440);
  EXPECT_LE(l.hi.x, 840);
  EXPECT_GE(l.lo.y, 220);
  EXPECT_LE(l.hi.y, 300);
  EXPECT_NEAR((l.lo.x + l.hi.x) * 0.5f, 640, 6) << "centred";

  // Pressed and disabled buttons draw tinted; a faded group fades both.
  button->getComponent<Button>()->interactable = false;
  const DrawList2D& o = overlay();
  bool dimmed = false;
  // The disabled tint multiplies the colour by 0.78 and halves alpha: 0.2, 0.4 and 0.8 become
  // 0.156, 0.312 and 0.624.
  for (const Vertex2D& v : o.vertices()) dimmed = dimmed || glm::length(v.colour - glm::vec4(0.156f, 0.312f, 0.624f, 0.5f)) < 1e-2f;
  EXPECT_TRUE(dimmed);
  root->addComponent<CanvasGroup>()->alpha = 0.0f;
  // A fully faded group adds nothing at all to the list, not even transparent vertices.
  EXPECT_TRUE(overlay().empty());
}

TEST_F(UiDrawTest, FilledImagesCoverTheirShare) {
  GameObject* root = canvas("Canvas");
  auto* bar = centred(root, "Health", {0, 0}, {400, 20})->getComponent<Image>();
  bar->color = {1, 0, 0, 1};
  bar->type = ImageType::Filled;
  // The bar runs from x 440 to 840, so a quarter is 100 pixels and ends at 540.
  bar->fillAmount = 0.25f;
  Box b = drawn(0, {1, 0, 0, 1});
  EXPECT_NEAR(b.lo.x, 440, 1e-3);
  EXPECT_NEAR(b.hi.x, 540, 1e-3);
  // Fills from the right end instead: 840 - 100 = 740.
  bar->fillOrigin = 1;
  b = drawn(0, {1, 0, 0, 1});
  EXPECT_NEAR(b.lo.x, 740, 1e-3);
  bar->fillMethod = FillMethod::Radial360;
  bar->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
  b = drawn(0, {1, 0, 0, 1});
  EXPECT_NEAR(b.lo.x, 640, 1e-3);
  EXPECT_NEAR(b.hi.x, 840, 1e-3);
  EXPECT_NEAR(b.lo.y, 350, 1e-3);
  EXPECT_NEAR(b.hi.y, 360, 1e-3);
  bar->fillAmount = 0.0f;
  // An empty bar emits no vertices rather than a shape of zero width.
  EXPECT_EQ(drawn(0, {1, 0, 0, 1}).vertices, 0);
}

TEST_F(UiDrawTest, RoundedShapesKeepTheirCornersAtAnySizeAndButtonsCastAShadow) {
  GameObject* root = canvas("Canvas");
  auto* wide = centred(root, "Wide", {0, 0}, {400, 60})->getComponent<Image>();
  wide->color = {1, 0, 0, 1};
  wide->sprite = "rounded";
  // A built-in sprite has its own texture, so its id is looked up by colour before the bounds are
  // taken.
  const Box b = drawn(frameTexture({1, 0, 0, 1}), {1, 0, 0, 1});
  EXPECT_NEAR(b.lo.x, 440, 1e-3);
  EXPECT_NEAR(b.hi.x, 840, 1e-3);
  EXPECT_NEAR(b.lo.y, 330, 1e-3);
  EXPECT_NEAR(b.hi.y, 390, 1e-3);
  // The corner cells are as wide on a long bar as on a short one.
  EXPECT_TRUE(hasVertexAtX({1, 0, 0, 1}, 452.0f));
  // Now the left edge is at 590. The cut was 12 in from the edge on the long bar (452 - 440) and
  // must be 12 in here as well, at 602.
  wide->gameObject()->getComponent<RectTransform>()->sizeDelta = {100, 60};
  EXPECT_TRUE(hasVertexAtX({1, 0, 0, 1}, 602.0f));
  EXPECT_FALSE(hasVertexAtX({1, 0, 0, 1}, 600.0f));
  wide->sprite = "pill";
  // Half the height of 60 is 30, so the cut lies at 590 + 30.
  EXPECT_TRUE(hasVertexAtX({1, 0, 0, 1}, 620.0f)) << "a pill's ends are half circles";

  // A button casts a shadow below itself; pressed, it sinks onto it.
  wide->sprite = "rounded";
  auto* button = wide->gameObject()->addComponent<Button>();
  // The shape's own bottom edge is at 390 and screen y grows downwards, so a larger value means
  // the shadow shows below it.
  const float dropped = drawn(frameTexture({0, 0, 0, 0.45f}), {0, 0, 0, 0.45f}).hi.y;
  EXPECT_GT(dropped, 390.0f);
  InputScript::touchDown(1, {640, 360});
  frames(1);
  ASSERT_TRUE(button->isPressed());
  // Pressing brings the shadow's lower edge up, closer to the button.
  EXPECT_LT(drawn(frameTexture({0, 0, 0, 0.45f}), {0, 0, 0, 0.45f}).hi.y, dropped);
  InputScript::touchUp(1, {640, 360});
  frames(1);
}

TEST_F(UiDrawTest, APanelEasesInWhileItsButtonsAlreadyTakeTaps) {
  GameObject* root = canvas("Canvas");
  GameObject* panel = centred(root, "Panel", {0, 0}, {600, 400}, false);
  panel->addComponent<PanelTransition>();
  // Switched off before its content is added, so that the activation below is what starts the
  // transition.
  panel->setActive(false);
  auto* play = centred(panel, "Play", {0, 0}, {200, 80});
  play->getComponent<Image>()->color = {0, 1, 0, 1};
  bool clicked = false;
  play->addComponent<Button>()->onClick.addListener([&](const Value&) { clicked = true; });

  panel->setActive(true);
  InputScript::touchDown(1, {640, 360});
  InputScript::touchUp(1, {640, 360});
  // This one frame carries the whole tap along with the start of the transition.
  frames(1);
  EXPECT_TRUE(clicked) << "a tap in the first frame of the transition lands";
  // Starting values that fail both checks below, so finding no green vertex cannot pass as
  // success.
  float alpha = 1.0f, lowest = 0.0f;
  for (const Vertex2D& v : overlay().vertices()) {
    // Matched by channel and not through drawn(), because alpha is still changing and an exact
    // colour would not match.
    if (v.colour.g > 0.99f && v.colour.r < 0.01f) {
      alpha = v.colour.a;
      lowest = std::max(lowest, v.position.y);
    }
  }
  EXPECT_LT(alpha, 0.6f);
  // At rest the button's lower edge is at 360 + 40 = 400, so anything beyond that is the panel's
  // remaining offset.
  EXPECT_GT(lowest, 400.0f) << "rising from below";
  seconds(0.5f);
  // Matching on full alpha also proves that the fade has finished; otherwise the box would be
  // empty and the check would fail.
  const Box settled = drawn(0, {0, 1, 0, 1});
  EXPECT_NEAR(settled.hi.y, 400.0f, 1e-3);
}

TEST_F(UiDrawTest, EveryIconIsASolidShapeWithADarkRimOnAClearGround) {
  for (const char* name : {"icon-health", "icon-ammo", "icon-grenade", "icon-coin", "icon-kills", "icon-lock"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(UiSprites::isBuiltIn(name));
    const TextureImage icon = paintUiIcon(name);
    ASSERT_GT(icon.width, 0);
    // Pixels are stored row by row with four bytes each, alpha last. The cast makes the index
    // arithmetic run in size_t.
    auto pixel = [&](int x, int y) { return &icon.pixels[(static_cast<size_t>(y) * icon.width + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0) << "corners are clear";
    int solid = 0, rim = 0;
    for (int y = 0; y < icon.height; ++y)
      for (int x = 0; x < icon.width; ++x) {
        const uint8_t* p = pixel(x, y);
        // A true condition adds 1. Fully opaque pixels with a bright red channel count as body,
        // those with a dark one as rim; half-transparent edge pixels count as neither.
        solid += p[3] == 255 && p[0] > 200;
        rim += p[3] == 255 && p[0] < 60;
      }
    EXPECT_GT(solid, icon.width * icon.height / 8);
    // More pixels than two full rows hold, so a few stray dark dots would not pass for a rim.
    EXPECT_GT(rim, icon.width * 2);
  }
  // An unknown name yields an empty image rather than a placeholder.
  EXPECT_TRUE(paintUiIcon("icon-none").pixels.empty());
}

TEST_F(UiDrawTest, BestFitShrinksLongTextIntoItsRect) {
  GlyphAtlas* atlas = engine().module<RenderModule>().glyphAtlas();
  if (!atlas) GTEST_SKIP() << "UI font not installed";
  const int px = UiDrawer::fitPixelSize(*atlas, "A RATHER LONG CAPTION", {200, 100}, 10, 60);
  EXPECT_LT(px, 60);
  EXPECT_LE(atlas->measure("A RATHER LONG CAPTION", px).x, 200.5f);
  // One size larger would no longer fit the width of 200, so the result is the largest that does
  // and not merely a small enough one.
  EXPECT_GT(atlas->measure("A RATHER LONG CAPTION", px + 1).x, 200.0f);
  EXPECT_EQ(UiDrawer::fitPixelSize(*atlas, "OK", {200, 100}, 10, 30), 30) << "short text grows to the maximum";
}

TEST_F(UiDrawTest, ToastsShowForTheirTimeInRealTime) {
  Toast::show("No internet connection", 1.0f);
  // A toast counting scaled time would never expire now, and the last check would fail.
  engine().clock().setTimeScale(0.0f);  // paused play: the toast still goes away
  frames(30);
  EXPECT_EQ(ui().toasts().size(), 1u);
  // Without a font there is nothing to draw the text with, so just the toast list is checked.
  if (engine().module<RenderModule>().glyphAtlas()) {
    EXPECT_FALSE(overlay().empty());
  }
  // 61 frames in all, which takes the toast past its one second.
  frames(31);
  EXPECT_TRUE(ui().toasts().empty());
}

TEST_F(UiDrawTest, ShakeSwingsAboutTheScreenNormalAndStopsWhereItStarted) {
  GameObject* root = canvas("Canvas");
  GameObject* icon = centred(root, "WifiIcon", {0, 0}, {40, 40});
  // The shake lasts 0.5 seconds at a strength of 30 degrees, and the final -1 makes it repeat
  // without end.
  ShakeTween* shake = ShakeTween::shakeRotation(icon, 0.5f, 30.0f, 10, 90.0f, true, -1);
  float maxAngle = 0.0f;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    const Vec3 e = icon->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3);
    EXPECT_NEAR(e.y, 0.0f, 1e-3);
    // The angle may be reported as 350 for a turn of -10. Wrapping brings it back to -10, so the
    // maximum measures the real swing.
    maxAngle = std::max(maxAngle, std::fabs(math::wrapAngle180(e.z)));
  }
  EXPECT_TRUE(shake->isPlaying()) << "endless";
  // The lower bound proves that the icon moved; the upper one holds it to the strength given.
  EXPECT_GT(maxAngle, 3.0f);
  EXPECT_LE(maxAngle, 30.0f + 1e-3f);
  // Killed in mid-swing, the icon must still end at its starting rotation, here the identity. The
  // tween is read on the next line, so it has to survive the kill.
  ShakeTween::kill(icon, true);
  EXPECT_FALSE(shake->isPlaying());
  EXPECT_NEAR(math::angle(icon->transform()->localRotation(), Quat(1, 0, 0, 0)), 0.0f, 1e-3);
}

}  // namespace
}  // namespace engine::test
