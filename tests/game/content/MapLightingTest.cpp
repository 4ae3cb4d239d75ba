/*
 * Checks the lighting that reaches the renderer, not just the light components in the scene. Each
 * test has the render module build a frame from the current world, lets a LightPicker choose
 * lights around a point, and asks which of them a drawn item would get. Items and lights are
 * matched by position, because the frame's descriptions are compared with scene objects that way.
 * The picker has to run on a frame before its lists are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawBatcher.h"
#include "platform/render/Light.h"
#include "platform/render/LightPicker.h"
#include "platform/render/RenderModule.h"
#include "support/ShippedContentFixture.h"

namespace content::test {
namespace {

using MapLightingTest = engine::test::ShippedContentFixture;

// Takes the world as it stands, without stepping it, so changes to a light show up in the next
// frame built.
engine::FrameDesc frameOfScene() {
  engine::FrameDesc frame;
  engine::RenderModule::current().buildFrame(frame);
  return frame;
}

// Finds the first item whose origin, the fourth column of its world matrix, is within 1 cm of the
// position, or null. The pointer leads into the frame's own list, so the frame must outlive it and
// not be rebuilt while it is in use.
const engine::DrawItem* itemAt(const engine::FrameDesc& frame, const glm::vec3& position) {
  for (const engine::DrawItem& item : frame.items)
    if (glm::length(glm::vec3(item.world[3]) - position) < 0.01f) return &item;
  return nullptr;
}

bool litBy(const engine::LightPicker& picker, const engine::DrawItem& item, const glm::vec3& lightPosition) {
  const glm::vec4 lights = picker.lightsOf(engine::DrawBatcher::instanceOf(item));
  // The four components are indices into picker.points(), stored as floats. A negative one is an
  // empty slot; 0 is a real light, hence the test for i >= 0.
  for (int k = 0; k < 4; ++k) {
    const int i = static_cast<int>(lights[k]);
    if (i >= 0 && glm::length(picker.points()[static_cast<size_t>(i)]->position - lightPosition) < 0.01f) return true;
  }
  return false;
}

// Each map: a warm key, a cool fill and fog.
TEST_F(MapLightingTest, EveryMapHasAWarmKeyACoolFillAndFog) {
  for (const char* map : {"NukeArea", "OctaneGhost", "CityArea"}) {
    SCOPED_TRACE(map);
    engine::GameObject* root =
        engine::instantiate(engine().assets().templateRoot(std::string("templates/maps/") + map + ".json"));
    ASSERT_NE(root, nullptr);
    const engine::FrameDesc frame = frameOfScene();
    engine::LightPicker picker;
    // The huge distance keeps the picker from dropping a light for being far from the origin.
    picker.pick(frame.lights, glm::vec3(0.0f), 1e9f);
    ASSERT_GE(picker.directional().size(), 2u);
    // Order matters here: the key must come first and the fill second. Warm means more red than
    // blue, cool the reverse.
    const engine::LightDesc& key = *picker.directional()[0];
    const engine::LightDesc& fill = *picker.directional()[1];
    EXPECT_GT(key.colour.r, key.colour.b);
    EXPECT_GT(fill.colour.b, fill.colour.r);
    EXPECT_NE(frame.environment.fog.mode, engine::FogMode::Off);
    // Without this the next map's frame would also hold this map's lights.
    engine().world().destroyImmediate(root);
  }
}

// At the refinery at night, the lamps light the ground and the fuel tanks beside them.
TEST_F(MapLightingTest, RefineryLampsLightTheGroundAndTheTanksBesideThem) {
  ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "OctaneGhost", 1));
  engine().step();
  const engine::FrameDesc frame = frameOfScene();
  int tanksChecked = 0;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* tank = engine::find("FuelTank" + std::to_string(i));
    engine::GameObject* lamp = engine::find("TankLight" + std::to_string(i));
    ASSERT_TRUE(tank && lamp);
    auto* light = lamp->getComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    if (!light->enabled() || light->intensity <= 0.0f) continue;  // a flicker's dark moment
    const glm::vec3 at = lamp->transform()->position();
    engine::LightPicker picker;
    // Picked around the lamp itself, out to where the fog ends, as if the viewer stood there.
    picker.pick(frame.lights, at, frame.environment.fog.end);
    const engine::DrawItem* item = itemAt(frame, tank->transform()->position());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(litBy(picker, *item, at));
    ++tanksChecked;
  }
  // Dark lamps are skipped above, so this makes sure that at least one tank was really checked.
  EXPECT_GT(tanksChecked, 0);
  engine::GameObject* ground = engine::find("Ground");
  ASSERT_NE(ground, nullptr);
  const engine::DrawItem* item = itemAt(frame, ground->transform()->position());
  ASSERT_NE(item, nullptr);
  engine::LightPicker picker;
  picker.pick(frame.lights, glm::vec3(0.0f, 1.7f, 0.0f), frame.environment.fog.end);
  // A first slot of 0 or more means the ground gets at least one point light, whichever lamp it
  // is.
  EXPECT_GE(picker.lightsOf(engine::DrawBatcher::instanceOf(*item))[0], 0.0f);
}

// A muzzle flash's light: on for a frame it comes first for what stands near it, off it costs
// nothing.
TEST_F(MapLightingTest, AShortLivedLightComesFirstNearbyAndLeavesWhenSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "OctaneGhost", 1));
  engine().step();
  engine::GameObject* tank = engine::find("FuelTank1");
  ASSERT_NE(tank, nullptr);
  // 6 m to the side of the tank with a range of 8 m below, so the tank's centre is within the
  // light's reach.
  const glm::vec3 at = tank->transform()->position() + glm::vec3(6.0f, 0.0f, 0.0f);
  engine::GameObject* flash = engine().world().create("Flash");
  flash->transform()->setPosition(at);
  auto* light = flash->addComponent<engine::Light>();
  light->intensity = 3.0f;
  light->range = 8.0f;

  engine::FrameDesc frame = frameOfScene();
  engine::LightPicker picker;
  picker.pick(frame.lights, at, frame.environment.fog.end);
  ASSERT_FALSE(picker.points().empty());
  EXPECT_EQ(picker.points().front()->position, at);
  const engine::DrawItem* item = itemAt(frame, tank->transform()->position());
  ASSERT_NE(item, nullptr);
  // Slot 0 holding index 0 means the tank's first light is the front of points(), just shown to be
  // the flash.
  EXPECT_EQ(picker.lightsOf(engine::DrawBatcher::instanceOf(*item))[0], 0.0f);

  light->setEnabled(false);
  // The frame is replaced, so item from the old one must not be used after this, and the picker
  // has to pick again before its points are read.
  frame = frameOfScene();
  picker.pick(frame.lights, at, frame.environment.fog.end);
  for (const engine::LightDesc* l : picker.points()) EXPECT_NE(l->position, at);
}

}  // namespace
}  // namespace content::test
