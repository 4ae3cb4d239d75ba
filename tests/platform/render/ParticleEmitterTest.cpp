/*
 * Checks a particle emitter by stepping it with fixed time steps, so results depend on game time
 * and not on the clock. play starts the stream, update spawns, ages and moves particles, and stop
 * ends spawning while live particles run out. isPlaying and alive are therefore separate states,
 * and emit can create particles without play. appendBillboards turns the live particles into sized
 * and coloured quads, and BillboardFade gives the factor that hides quads close to the eye.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/BillboardFade.h"
#include "platform/render/ParticleEmitter.h"

namespace engine {
namespace {

// The small tolerance is for rounding in the summed t: a sum that lands a hair below the target
// shouldn't cause one more update.
void step(ParticleEmitter& e, float seconds, float dt = 0.02f) {
  for (float t = 0.0f; t < seconds - 1e-6f; t += dt) e.update(dt, glm::mat4(1.0f));
}

// Equal minimum and maximum lifetimes take the randomness out, which makes the live count
// predictable.
ParticleSettings steady() {
  ParticleSettings s;
  s.rate = 50.0f;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.looping = true;
  return s;
}

TEST(ParticleEmitter, RateAndLifetimeSetTheLiveCountInGameTime) {
  ParticleEmitter e(steady());
  EXPECT_FALSE(e.isPlaying());
  e.play();
  step(e, 2.0f);
  // 50 per second living half a second: 25 alive once the stream is steady.
  EXPECT_NEAR(static_cast<int>(e.particles().size()), 25, 1);
  EXPECT_TRUE(e.isPlaying());
  e.stop();
  EXPECT_FALSE(e.isPlaying());
  EXPECT_TRUE(e.alive());
  // Slightly more than the 0.5 second lifetime, so even a particle spawned in the last update has
  // expired.
  step(e, 0.52f);
  EXPECT_FALSE(e.alive()) << "stopped emitters let their particles die out";
}

TEST(ParticleEmitter, OneShotBurstPlaysUntilItsLastParticleDies) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0.0f;
  s.burst = 12;
  s.lifetimeMin = s.lifetimeMax = 1.0f;
  ParticleEmitter e(s);
  e.play();
  e.update(0.02f, glm::mat4(1.0f));
  EXPECT_EQ(e.particles().size(), 12u);
  // The particles are now 0.92 seconds old, short of their 1 second life. The 0.1 second duration
  // is long over, yet the emitter still counts as playing until the next step takes them to 1.12.
  step(e, 0.9f);
  EXPECT_TRUE(e.isPlaying());
  step(e, 0.2f);
  EXPECT_FALSE(e.isPlaying());
  EXPECT_FALSE(e.alive());
}

TEST(ParticleEmitter, EmitWorksWithoutPlayingAndRespectsTheCap) {
  ParticleSettings s = steady();
  s.maxParticles = 10;
  ParticleEmitter e(s);
  // Sets the emitter's transform without advancing time, so the new particles start exactly at
  // that position.
  e.place(glm::translate(glm::mat4(1.0f), glm::vec3(3, 4, 5)));
  e.emit(4);
  ASSERT_EQ(e.particles().size(), 4u);
  EXPECT_EQ(e.particles()[0].position, glm::vec3(3, 4, 5));
  EXPECT_FALSE(e.isPlaying());
  // 4 alive plus 50 requested stops at the cap of 10; the surplus is dropped.
  e.emit(50);
  EXPECT_EQ(e.particles().size(), 10u);
  // Passing true also removes the live particles at once, unlike the plain stop above.
  e.stop(true);
  EXPECT_FALSE(e.alive());
}

TEST(ParticleEmitter, GravityAndOverLifeCurvesShapeTheBillboards) {
  ParticleSettings s;
  s.speedMin = s.speedMax = 0.0f;
  s.gravity = 1.0f;
  s.lifetimeMin = s.lifetimeMax = 1.0f;
  s.sizeStart = 1.0f, s.sizeEnd = 3.0f;
  s.colourStart = {1, 0, 0, 1};
  s.colourEnd = {0, 0, 1, 0};
  ParticleEmitter e(s);
  e.emit(1);
  step(e, 0.5f, 0.01f);
  ASSERT_EQ(e.particles().size(), 1u);
  // Free fall for half a second: 0.5 * 9.81 * 0.25 is about 1.23 units down. The tolerance leaves
  // room for the error of moving in 0.01 second steps.
  EXPECT_NEAR(e.particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.05f);
  std::vector<Billboard> out;
  e.appendBillboards(out, 3);
  ASSERT_EQ(out.size(), 1u);
  // At half its life the particle is midway between the curve ends: size 1 to 3 gives 2, and alpha
  // 1 to 0 gives 0.5.
  EXPECT_NEAR(out[0].size.x, 2.0f, 0.02f);
  EXPECT_NEAR(out[0].colour.a, 0.5f, 0.01f);
  EXPECT_EQ(out[0].layer, 3);
}

TEST(ParticleEmitter, PresetsExistForTheGamesEffects) {
  for (const char* name : {"muzzleSmoke", "blood", "dust", "explosion"}) {
    ParticleSettings s;
    // An impossible cap is planted first, so a positive value afterwards shows that the preset
    // wrote its own.
    s.maxParticles = -7;
    EXPECT_TRUE(particlePreset(name, s)) << name;
    EXPECT_GT(s.maxParticles, 0) << name;
    EXPECT_FALSE(s.looping) << name;
  }
  ParticleSettings untouched;
  // An unknown name must leave the caller's settings as they were, and this marker value would
  // reveal a reset.
  untouched.rate = 123.0f;
  EXPECT_FALSE(particlePreset("confetti", untouched));
  EXPECT_FLOAT_EQ(untouched.rate, 123.0f);
}

}  // namespace
}  // namespace engine

TEST(BillboardFade, QuadsGiveWayBeforeTheEyeReachesThemAndBigOnesSooner) {
  struct Case {
    float distance, size, low, high;
  };
  // Ranges pin the shape of the fade, not its exact curve. The distance at which a quad vanishes
  // grows with its size: at distance 1, a quad of size 0.1 is fully visible while one of size 2 is
  // gone.
  const Case cases[] = {{0.0f, 0.1f, 0.0f, 0.0f},   {0.2f, 0.1f, 0.0f, 0.0f}, {0.5f, 0.1f, 0.3f, 0.9f},
                        {1.0f, 0.1f, 1.0f, 1.0f},   {1.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.1f, 0.6f},
                        {4.0f, 2.0f, 1.0f, 1.0f},   {50.0f, 8.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", size " << c.size);
    const float f = engine::BillboardFade::nearCamera(c.distance, c.size);
    EXPECT_GE(f, c.low);
    EXPECT_LE(f, c.high);
  }
}
