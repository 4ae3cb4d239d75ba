#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::test {
namespace {

class ImageHitTestTest : public UiFixture {};

// An alpha threshold lets touches through the transparent parts of a picture, and through a
// fully transparent tint, to whatever lies behind; without one the whole rect catches them.
TEST_F(ImageHitTestTest, TransparentPixelsPassOnlyWithAThreshold) {
  setScreen(1280, 720);
  GameObject* base = canvas("Base");
  GameObject* back = centred(base, "Back", {0, 0}, {400, 400});
  GameObject* ring = centred(base, "Ring", {0, 0}, {100, 100});
  ring->getComponent<Image>()->sprite = "circle";
  GameObject* veil = centred(base, "Veil", {200, 0}, {100, 100});
  veil->getComponent<Image>()->color = Color(1, 1, 1, 0);
  const Vec2 mid(640, 360);
  const Vec2 corner = mid + Vec2(47, -47), veiled = mid + Vec2(200, 0);

  EXPECT_EQ(ui().raycast(corner), ring);
  EXPECT_EQ(ui().raycast(veiled), veil);
  ring->getComponent<Image>()->alphaHitTestMinimumThreshold = 0.001f;
  veil->getComponent<Image>()->alphaHitTestMinimumThreshold = 0.001f;
  EXPECT_EQ(ui().raycast(mid), ring) << "the picture's opaque middle still catches";
  EXPECT_EQ(ui().raycast(corner), back);
  EXPECT_EQ(ui().raycast(veiled), back);
}

}  // namespace
}  // namespace engine::test
