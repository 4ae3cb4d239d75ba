/*
 * Lays out rects on canvases and compares their screen corners, and the objects a raycast hits,
 * with positions worked out by hand. Canvas offsets are in reference units with y up, screen
 * points are in pixels with y down, and the factor k turns one into the other. Two tests repeat
 * the same layout at two screen sizes, clearing the world and setting the size before they build
 * it again.
 */
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

namespace engine::test {
namespace {

class RectLayoutTest : public UiFixture {};

struct ScreenCase {
  int w, h;
};

// The canvas scaler's factor for a 1280x720 reference matched halfway between width and height.
float scaleFor(const ScreenCase& s) {
  // Averaging the logarithms gives the geometric mean of the two ratios. 1280x720 yields 1, and
  // 2400x1080 yields sqrt(1.875 * 1.5), about 1.677.
  return std::exp2(0.5f * (std::log2(s.w / 1280.0f) + std::log2(s.h / 720.0f)));
}

// Corner 0 is the top left and corner 2 the bottom right. For an unrotated rect these two fix all
// four, so the others are not compared.
void expectCorners(const std::array<Vec2, 4>& c, Vec2 topLeft, Vec2 bottomRight, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(c[0].x, topLeft.x, 0.05f);
  EXPECT_NEAR(c[0].y, topLeft.y, 0.05f);
  EXPECT_NEAR(c[2].x, bottomRight.x, 0.05f);
  EXPECT_NEAR(c[2].y, bottomRight.y, 0.05f);
}

TEST_F(RectLayoutTest, AnchorsPivotSizeAndNestingScaleWithTheScreen) {
  for (const ScreenCase s : {ScreenCase{1280, 720}, ScreenCase{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // Without this the objects of the previous size would still be there, under the same names.
    world().clearScene();
    setScreen(s.w, s.h);
    const float k = scaleFor(s);
    const Vec2 screen(s.w, s.h);
    GameObject* root = canvas("Canvas");
    GameObject* centre = centred(root, "Centre", {0, 0}, {200, 100});
    // Anchors and pivot all sit at the top right, so the offset of -10 is the gap to both edges.
    // The far sides are then 10 + 100 = 110 units from the right and 10 + 50 = 60 from the top.
    GameObject* corner = rect(root, "Corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    // Anchored across the full width, so the size's x is added to the parent's width: -20 leaves
    // 10 units free on either side. The height of 40 starts 5 units up, which puts the top at 45.
    GameObject* bar = rect(root, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 40});
    GameObject* inner = rect(centre, "Inner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});

    expectCorners(*ui().screenCorners(*centre), screen * 0.5f - Vec2(100, 50) * k, screen * 0.5f + Vec2(100, 50) * k,
                  "centred");
    expectCorners(*ui().screenCorners(*corner), {s.w - 110 * k, 10 * k}, {s.w - 10 * k, 60 * k}, "top-right corner");
    expectCorners(*ui().screenCorners(*bar), {10 * k, s.h - 45 * k}, {s.w - 10 * k, s.h - 5 * k}, "stretched bar");
    // The parent's bottom edge is 50 units below the centre, a plus in screen y. The child grows
    // upwards from there, so its top is found by subtracting.
    const Vec2 parentBottomLeft = screen * 0.5f + Vec2(-100, 50) * k;
    expectCorners(*ui().screenCorners(*inner), parentBottomLeft - Vec2(0, 50 * k), parentBottomLeft + Vec2(50 * k, 0),
                  "child in the parent's bottom-left corner");
  }
}

TEST_F(RectLayoutTest, NegativeTurnAboutTheScreenNormalIsClockwise) {
  // The damage arrow points at the attacker by turning to (0, 0, -angle): -90 must point right.
  GameObject* root = canvas("Canvas");
  GameObject* arrow = centred(root, "Arrow", {0, 0}, {40, 100});
  // Centred on the middle of the arrow's top edge, 50 units above the arrow's centre.
  GameObject* tip = rect(arrow, "Tip", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  arrow->transform()->setLocalEulerAngles({0, 0, -90});
  const auto c = *ui().screenCorners(*tip);
  // The midpoint of two opposite corners is the centre whatever the rotation.
  const Vec2 mid = (c[0] + c[2]) * 0.5f;
  // The 50 units that pointed up now point right. At 1280x720 a unit is one pixel.
  EXPECT_NEAR(mid.x, 640 + 50, 0.05f);
  EXPECT_NEAR(mid.y, 360, 0.05f);
  const auto a = *ui().screenCorners(*arrow);
  // The corners turn with the rect: the old top left is now on the right, hence the absolute
  // value.
  EXPECT_NEAR(std::fabs(a[0].x - a[2].x), 100, 0.05f);  // 40x100 turned a quarter: 100 wide
}

TEST_F(RectLayoutTest, HitTestFindsTheTopmostTargetAtBothScreenSizes) {
  for (const ScreenCase s : {ScreenCase{1280, 720}, ScreenCase{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    world().clearScene();
    setScreen(s.w, s.h);
    const float k = scaleFor(s);
    const Vec2 mid(s.w * 0.5f, s.h * 0.5f);
    auto at = [&](Vec2 canvasOffset) { return mid + Vec2(canvasOffset.x, -canvasOffset.y) * k; };

    GameObject* overlay = canvas("Overlay", 5);  // made first, drawn last by sort order
    GameObject* popup = centred(overlay, "Popup", {300, 0}, {100, 100});
    GameObject* base = canvas("Base", 0);
    GameObject* back = centred(base, "Back", {0, 0}, {400, 200});
    GameObject* front = centred(base, "Front", {50, 0}, {100, 100});
    // Lies across the middle of Front, exactly where the first ray goes, so that ray must pass
    // through the text.
    GameObject* label = centred(front, "Label", {0, 0}, {80, 20}, false);
    label->addComponent<Text>()->text = "not a target";
    // Same place as Popup but on the lower canvas, so it is hit once the overlay is switched off.
    GameObject* under = centred(base, "UnderPopup", {300, 0}, {100, 100});
    // Inside Back's span of -200 to 200, so Back is what should be found behind it.
    GameObject* glass = centred(base, "Glass", {-150, 0}, {60, 60});
    glass->addComponent<CanvasGroup>()->blocksRaycasts = false;

    EXPECT_EQ(ui().raycast(at({50, 0})), front) << "later sibling over earlier";
    EXPECT_EQ(ui().raycast(at({-50, 0})), back);
    EXPECT_EQ(ui().raycast(at({49, 40})), front) << "inside, near the edge";
    // Back is 200 high, so its top edge is at 100: 99 is in and 101 below is out.
    EXPECT_EQ(ui().raycast(at({0, 99})), back);
    EXPECT_EQ(ui().raycast(at({0, 101})), nullptr) << "outside everything";
    EXPECT_EQ(ui().raycast(at({300, 0})), popup) << "higher sort order wins";
    EXPECT_EQ(ui().raycast(at({-150, 0})), back) << "a group without raycast blocking lets the ray through";
    // No frame runs before the next raycast, so the hit test must honour the change at once.
    front->setActive(false);
    EXPECT_EQ(ui().raycast(at({50, 0})), back) << "inactive objects are not hit";
    overlay->setActive(false);
    EXPECT_EQ(ui().raycast(at({300, 0})), under);
  }
}

TEST_F(RectLayoutTest, RectsLoadFromContent) {
  loadJson(R"({"objects": [
    {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"},
      {"type": "Canvas", "fields": {"sortOrder": 2, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}}],
     "children": [{"id": 2, "name": "Panel", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]}},
       {"type": "Image", "fields": {"color": [0, 0, 0, 0.5], "sprite": "rounded"}}]}]}]})");
  // Set after loading, so the corners must follow the current screen and not the one at load time.
  // A size of -100 leaves 50 units, or 75 pixels, on each side.
  setScreen(2400, 1080);  // height matched: 1.5 pixels per unit
  const auto c = *ui().screenCorners(*find("Canvas/Panel"));
  EXPECT_NEAR(c[0].x, 75, 0.05f);
  EXPECT_NEAR(c[0].y, 75, 0.05f);
  // 2400 - 75.
  EXPECT_NEAR(c[2].x, 2325, 0.05f);
}

}  // namespace
}  // namespace engine::test
