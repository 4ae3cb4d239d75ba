/*
 * Runs the loading bar and its ring against real materials and checks their timing, fill and
 * rotation. Both tests start with build, which loads a two-object scene from inline JSON and sets
 * the pointers the tests read. The first then steps frames, notes the time of every status change
 * and judges the notes after the loop. The second runs no frames and calls the ring's fixedUpdate
 * by hand, so that each call is one known step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "front_end/Loading.h"
#include "front_end/Loading_inner.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "support/ShippedContentFixture.h"

namespace front_end::test {
namespace {

// The bar and ring of the start-up scene, with their shipped materials.
class LoadingTest : public engine::test::ShippedContentFixture {
 protected:
  // The ids tie the scene together: the bar's Loading names itself as 1 and the ring as 2. The
  // lookups have to follow loadJson, as the objects do not exist before it.
  void build(float rotationSpeed) {
    loadJson(R"({"objects": [
      {"id": 1, "name": "Bar", "scale": [2, 1, 1], "components": [
        {"type": "Image", "fields": {"material": "materials/ui/loading_bar.json"}},
        {"type": "Loading", "fields": {"loadingBar": 1, "loadingBar_inner": 2}}]},
      {"id": 2, "name": "Ring", "components": [
        {"type": "Image", "fields": {"material": "materials/ui/loading_inner.json"}},
        {"type": "Loading_inner", "fields": {"rotationSpeed": )" + std::to_string(rotationSpeed) + R"(}}]}]})");
    bar = engine::find("Bar")->getComponent<Loading>();
    ringObject = engine::find("Ring");
    ring = ringObject->getComponent<Loading_inner>();
    mat = engine::find("Bar")->getComponent<engine::Image>()->material.get();
  }
  Loading* bar = nullptr;
  Loading_inner* ring = nullptr;
  engine::GameObject* ringObject = nullptr;
  engine::Material* mat = nullptr;
};

TEST_F(LoadingTest, FillsInUnevenStepsSwellsShrinksAndStartsAgain) {
  build(0.0f);
  // Read before the first frame, while the radius is untouched, to compare with after the restart.
  const float radius0 = mat->getFloat("_Radius");
  // Plateaus of the fill while filling, each followed by a pause in waitingAfterTarget.
  std::vector<float> plateaus;
  float pauseStart = -1.0f, shortestPause = 1e9f;
  LoadingStatus last = bar->status();
  float filledAt = -1, swellAt = -1, shrinkAt = -1, shrunkAt = -1, restartAt = -1;
  bool innerHiddenWhileShrinking = false;
  // Ends at the restart or after 1800 ticks, 30 seconds at 60 a second. If no restart comes,
  // restartAt stays -1 and the checks below fail.
  for (int tick = 0; tick < 60 * 30 && restartAt < 0; ++tick) {
    frames(1);
    const float now = engine::Time::time();
    const LoadingStatus s = bar->status();
    if (s != last) {
      if (s == LoadingStatus::waitingAfterTarget) {
        plateaus.push_back(bar->fillPercentage());
        pauseStart = now;
      }
      // last still holds the status being left, because it is updated at the end of this block.
      if (last == LoadingStatus::waitingAfterTarget) shortestPause = std::min(shortestPause, now - pauseStart);
      if (s == LoadingStatus::waitingAfterFilled) filledAt = now;
      if (s == LoadingStatus::increasingRadius) swellAt = now;
      if (s == LoadingStatus::shrinking) shrinkAt = now;
      if (s == LoadingStatus::waitingAfterShrinking) shrunkAt = now;
      if (last == LoadingStatus::waitingAfterShrinking) restartAt = now;
      last = s;
    }
    if (s == LoadingStatus::shrinking) innerHiddenWhileShrinking = !ringObject->activeSelf();
  }
  // With steps of at most 0.075, thirteen reach just 0.975, so a full fill leaves more than ten
  // plateaus.
  ASSERT_GT(plateaus.size(), 10u);
  float previous = 0.0f;
  for (size_t i = 0; i + 1 < plateaus.size(); ++i) {  // the last step may be cut short at 1
    const float step = plateaus[i] - previous;
    EXPECT_GE(step, 0.01f - 1e-4f) << i;
    EXPECT_LE(step, 0.075f + 1e-4f) << i;
    previous = plateaus[i];
  }
  EXPECT_NEAR(shortestPause, 0.5f, 0.05f);  // more than 0.5 s, to the tick
  EXPECT_NEAR(swellAt - filledAt, 1.0f, 0.1f);
  EXPECT_GT(shrinkAt, swellAt);
  EXPECT_TRUE(innerHiddenWhileShrinking);
  EXPECT_NEAR(restartAt - shrunkAt, 2.0f, 0.1f);
  // Started again: empty, ring back, the material and the bar as they were.
  EXPECT_EQ(bar->fillPercentage(), 0.0f);
  EXPECT_TRUE(ringObject->activeSelf());
  EXPECT_FLOAT_EQ(mat->getFloat("_Globalopacity"), 1.0f);
  EXPECT_FLOAT_EQ(mat->getFloat("_Radius"), radius0);
  EXPECT_FLOAT_EQ(engine::find("Bar")->transform()->localScale().x, 2.0f);
}

TEST_F(LoadingTest, RingWrapsBothWays) {
  build(-50.0f);
  engine::Material* ringMat = ringObject->getComponent<engine::Image>()->material.get();
  // Set before start, which takes its angle from the material. The wrap does not carry the
  // remainder: 20 - 50 is -30, and the ring goes to 360, not 330.
  ringMat->setFloat("_Rotation", 20.0f);
  ring->start();
  ring->fixedUpdate();
  EXPECT_FLOAT_EQ(ring->rotation(), 360.0f);  // 20 - 50 is below 0
  ring->fixedUpdate();
  EXPECT_FLOAT_EQ(ring->rotation(), 310.0f);
  EXPECT_FLOAT_EQ(ringMat->getFloat("_Rotation"), 310.0f);
  // 310 + 50 is exactly 360, which counts as a full turn on the way up, though the way down may
  // rest on it.
  ring->rotationSpeed = 50.0f;
  ring->fixedUpdate();
  EXPECT_FLOAT_EQ(ring->rotation(), 0.0f);  // 360 wraps to 0
}

}  // namespace
}  // namespace front_end::test
