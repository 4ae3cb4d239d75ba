/*
 * Drives effect components by running engine frames and then checks the values they leave on
 * objects, lights, materials and stored settings. One test builds a lamp by hand in a world with
 * no player. The other loads the test range scene, runs it once, and walks a table of labelled
 * checks over that single finished state, so the rows only read and must not move or destroy what
 * a later row looks at. Expected motion is computed from the engine clock instead of being written
 * as fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "effects/ImageThreshHold.h"
#include "effects/LightOptimize.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "support/ContentFixture.h"

namespace effects::test {
namespace {

using engine::GameObject;

class EffectsRangeTest : public engine::test::ContentFixture {
 protected:
  void loadRange() {
    std::ifstream in(std::filesystem::path(GF_CONTENT_DIR) / "scenes" / "test_ranges" / "effects_range.json");
    std::stringstream text;
    text << in.rdbuf();
    loadJson(text.str(), "scenes/test_ranges/effects_range.json");
  }
  // The angle is compared as it comes, with no unwrapping, so the run must stay short: at 90
  // degrees per second the expectation 90 * t stops matching once t passes four seconds and a full
  // turn.
  static float yaw(const char* name) { return engine::find(name)->transform()->eulerAngles().y; }
  static engine::Light* light(const char* name) { return engine::find(name)->getComponent<engine::Light>(); }
};

TEST_F(EffectsRangeTest, LightOptimizeWithoutAPlayerRemovesItselfAndLeavesTheLight) {
  GameObject* lamp = create("Lamp");
  auto* l = lamp->addComponent<engine::Light>();
  // The light starts off so that a component which switched it on before removing itself would be
  // caught.
  l->setEnabled(false);
  lamp->addComponent<LightOptimize>();
  frames(3);
  EXPECT_EQ(lamp->getComponent<LightOptimize>(), nullptr);
  EXPECT_FALSE(l->enabled());
}

// Every effect component of the test range after one second of frames.
TEST_F(EffectsRangeTest, EachComponentsFrameResults) {
  loadRange();
  frames(60);
  // Read after the frames have run, because the rows multiply speeds by it. The tolerances then
  // only have to cover a frame or so of lag: 2 degrees at 90 degrees per second is about 0.022 s.
  const float t = engine::Time::time();
  struct Row {
    const char* component;
    std::function<void()> check;
  } rows[] = {
      {"My_Test_Script: the last set mode wins", [] { EXPECT_EQ(GameKeys::get(GameKeys::Mode), "MultiPlayer"); }},
      {"ParticleRotation: chosen axis at RotateSpeed", [&] { EXPECT_NEAR(yaw("Spinner"), 90.0f * t, 2.0f); }},
      {"ParticleRotation: no axis holds the start", [] { EXPECT_NEAR(yaw("Still"), 45.0f, 1e-3f); }},
      {"tazo_rotate: degrees per second", [&] { EXPECT_NEAR(yaw("Turner"), 60.0f * t, 2.0f); }},
      {"SimpleRotation: a fixed step per frame", [] { EXPECT_NEAR(yaw("Stepper"), 180.0f, 3.5f); }},
      {"Float: amplitude in centimetres", [&] {
         // At t = 1 this expects 2 + 0.5 * sin(2), about 2.45.
         EXPECT_NEAR(engine::find("Bob")->transform()->position().y, 2.0f + 0.5f * std::sin(t * 2.0f), 0.02f);
       }},
      {"BillBoard: the main camera's rotation", [] {
         const engine::Quat cam = engine::find("Main Camera")->transform()->rotation();
         // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1;
         // the absolute value accepts both.
         EXPECT_NEAR(std::abs(glm::dot(engine::find("Board")->transform()->rotation(), cam)), 1.0f, 1e-4f);
       }},
      {"LightFlicker: equal bounds settle on them", [] { EXPECT_NEAR(light("SteadyLamp")->intensity, 0.8f, 1e-3f); }},
      {"Lightflicker: noise between the bounds", [] {
         // Noise has no single expected value, so only the range is checked.
         EXPECT_GE(light("NoiseLamp")->intensity, 0.5f);
         EXPECT_LE(light("NoiseLamp")->intensity, 2.5f);
       }},
      {"LightOptimize: near on, far off", [] {
         EXPECT_TRUE(light("NearLight")->enabled());
         EXPECT_FALSE(light("FarLight")->enabled());
       }},
      {"TextureScroll: offset grows with time", [&] {
         const engine::Vec2 offset =
             engine::find("Belt")->getComponent<engine::MeshRenderer>()->material().getTextureOffset("_MainTex");
         EXPECT_NEAR(offset.x, 0.5f * t, 0.02f);
         EXPECT_NEAR(offset.y, 0.25f * t, 0.01f);
       }},
      {"SelfDestruct: 0 keeps, 0.5 s removes", [] {
         EXPECT_NE(engine::find("Keeper"), nullptr);
         EXPECT_EQ(engine::find("Shell"), nullptr);
       }},
      {"CursorChanger: the pointer picture", [] { EXPECT_EQ(engine::Cursor::image(), "textures/cursor.png"); }},
      {"ImageThreshHold: touches pass transparent pixels", [] {
         EXPECT_FLOAT_EQ(engine::find("Frame")->getComponent<engine::Image>()->alphaHitTestMinimumThreshold, 0.001f);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    row.check();
  }
}

}  // namespace
}  // namespace effects::test
