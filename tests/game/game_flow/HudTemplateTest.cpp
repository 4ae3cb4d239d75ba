/*
 * Instantiates the HUD template from its JSON asset, checks that the references it has to carry
 * are filled in, then plays the crosshair zoom both ways and reads the resulting scale.
 */
#include <gtest/gtest.h>

#include "game_flow/InGameProperties.h"
#include "platform/ui/Canvas.h"
#include "support/ContentFixture.h"

namespace gameflow::test {
namespace {

class HudTemplateTest : public engine::test::ContentFixture {
 protected:
};

TEST_F(HudTemplateTest, TemplateLoadsWithEveryHudPartWired) {
  engine::GameObject* hud = engine::instantiate(engine().assets().templateRoot("templates/hud.json"));
  ASSERT_NE(hud, nullptr);
  auto* props = hud->getComponent<InGameProperties>();
  // Fatal, unlike the EXPECT checks below, because the lines after it read through props.
  ASSERT_NE(props, nullptr);
  EXPECT_NE(hud->getComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(props->crossHair.size(), 4u);
  EXPECT_TRUE(props->indicator && props->ZombieHandSign && props->hitMarker && props->crossHairAnimation);
  EXPECT_TRUE(props->doubleRewardedBtn && props->levelRewardText && props->currentKill);
  // The zoom clip narrows the crosshair, and zooming out opens it again.
  engine::Transform* top = props->crossHair[0]->transform();
  props->CrossHairZoomIn();
  // The zoom runs over frames, so the scale is read after ten of them, not straight after the
  // call.
  frames(10);
  EXPECT_NEAR(top->localScale().x, 0.7f, 0.01f);
  props->CrossHairZoomOut();
  frames(10);
  EXPECT_NEAR(top->localScale().x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace gameflow::test
