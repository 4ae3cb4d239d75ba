/*
 * Moves a capsule character through PhysicsWorld one frame at a time and checks where it ends up,
 * which sides it touched and what it reports hitting. The CharacterWorld fixture holds the world,
 * a floor and one character; tests spawn it, usually let it settle for half a second, then walk
 * it. Falling speed carries over between frames, while the hit list covers only the latest walk.
 * World steps are run only where trigger events or a dynamic body are involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace engine {
namespace {

using namespace engine::test;

// A 40 m floor whose top is y = 0, and a standard capsule (r 0.5, h 2, feet at the object).
struct CharacterWorld : ::testing::Test {
  // Declared first because the floor's initialiser below already uses it, and members are
  // initialised in declaration order.
  PhysicsWorld w;
  PhysicsId floor = w.createCollider(box({40, 1, 40}), at({0, -0.5f, 0}));
  PhysicsId ch = 0;
  float vy = 0;
  std::vector<CharacterHit> hits;

  // Must run before any walking, since ch is 0 until then. Raising the centre by 1 m, half the
  // capsule's height, makes p the position of the feet.
  void spawn(glm::vec3 p) {
    CharacterDesc d;
    d.center = {0, 1, 0};
    ch = w.createCharacter(d, p);
  }
  // One frame of walking with gravity, as a player controller would drive it.
  int walk(glm::vec3 velocity) {
    // On the ground a steady 1 m/s downward, 2 cm per frame, keeps pressing the capsule onto the
    // floor so the contact is found again. In the air gravity adds about 0.2 m/s each frame.
    vy = w.isGrounded(ch) ? -1.0f : vy - 9.81f * kStep;
    hits.clear();
    // moveCharacter takes a displacement, not a velocity, hence the multiplication by kStep.
    return w.moveCharacter(ch, glm::vec3(velocity.x, vy, velocity.z) * kStep, kStep, &hits);
  }
  void walkFor(float seconds, glm::vec3 velocity) {
    for (int i = 0; i < int(seconds / kStep); ++i) walk(velocity);
  }
  glm::vec3 pos() const { return w.characterPosition(ch); }

  // A ramp rising along +z from z = 2 at `degrees`.
  PhysicsId ramp(float degrees) {
    auto mesh = std::make_shared<TriangleMeshData>();
    const float len = 10, rise = len * std::tan(glm::radians(degrees));
    mesh->vertices = {{-3, 0, 2}, {3, 0, 2}, {3, rise, 2 + len}, {-3, rise, 2 + len}};
    // This winding gives both triangles a normal that points up and back towards -z, the side the
    // character comes from.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ColliderDesc d;
    d.shape.kind = ShapeKind::Mesh;
    d.shape.mesh = mesh;
    return w.createCollider(d, at({0, 0, 0}));
  }
};

TEST_F(CharacterWorld, LandsAndStaysGroundedAtSkinHeight) {
  spawn({0, 2, 0});
  walk({0, 0, 0});
  EXPECT_FALSE(w.isGrounded(ch));
  // Falling 2 m takes about 0.64 s, so 1.5 s leaves time to land and settle.
  walkFor(1.5f, {0, 0, 0});
  EXPECT_TRUE(w.isGrounded(ch));
  // The capsule rests a skin width of about 0.08 m above the surface, not on it; other height
  // checks here build on the same gap.
  EXPECT_NEAR(pos().y, 0.08f, 0.03f);
  const int flags = walk({0, 0, 0});
  EXPECT_TRUE(flags & kCollidedBelow);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].collider, floor);
  EXPECT_GT(hits[0].normal.y, 0.99f);
}

TEST_F(CharacterWorld, WalksAtItsSpeedAndReportsVelocity) {
  spawn({0, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  walkFor(1.0f, {0, 0, 3});
  EXPECT_NEAR(pos().z, 3.0f, 0.1f);
  EXPECT_NEAR(w.characterVelocity(ch).z, 3.0f, 0.05f);
  EXPECT_NEAR(pos().y, 0.08f, 0.03f);
}

TEST_F(CharacterWorld, SlidesAlongAWall) {
  const PhysicsId wall = w.createCollider(box({1, 3, 40}), at({2, 1.5f, 0}));
  spawn({0, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  bool sides = false, touched = false;
  // The flags and hits describe a single frame, so they are gathered over the whole walk. In 100
  // frames at 2 m/s the free travel along z is 4 m.
  for (int i = 0; i < 100; ++i) {
    sides |= (walk({2, 0, 2}) & kCollidedSides) != 0;
    for (const CharacterHit& h : hits) touched |= h.collider == wall;
  }
  EXPECT_TRUE(sides);
  EXPECT_TRUE(touched);
  // The wall's face is at x = 1.5, so a radius of 0.5 puts the centre at 1.0 at most, and the skin
  // holds it near 0.92.
  EXPECT_LE(pos().x, 1.0f);
  EXPECT_GT(pos().x, 0.85f);
  EXPECT_GT(pos().z, 3.5f) << "kept going along the wall";
}

TEST_F(CharacterWorld, ClimbsAStepBelowItsOffsetAndStopsAtOneAbove) {
  w.createCollider(box({4, 0.2f, 4}), at({-3, 0.1f, 4}));  // 0.2 m step, left lane
  w.createCollider(box({4, 0.5f, 4}), at({3, 0.25f, 4}));  // 0.5 m step, right lane
  spawn({-3, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  // 1.5 s at 3 m/s carries the character to about z = 4.5, still on the step, which ends at z = 6.
  // Its feet are then at 0.2 + 0.08 = 0.28.
  walkFor(1.5f, {0, 0, 3});
  EXPECT_GT(pos().z, 3.0f);
  EXPECT_NEAR(pos().y, 0.28f, 0.05f);
  EXPECT_TRUE(w.isGrounded(ch));

  // The same character is moved to the other lane and settles again before walking, because vy
  // still holds the value from the first walk.
  w.setCharacterPosition(ch, {3, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  walkFor(1.5f, {0, 0, 3});
  EXPECT_LT(pos().z, 2.0f - 0.5f + 0.01f) << "stopped at the face (z = 2)";
  EXPECT_NEAR(pos().y, 0.08f, 0.03f);
}

TEST_F(CharacterWorld, ClimbsAGentleSlope) {
  ramp(30);
  spawn({0, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  // The walk covers about 6 m, 4 m of it past the foot of the ramp at z = 2. At 30 degrees that is
  // a height of roughly 2.3 m.
  walkFor(2.0f, {0, 0, 3});
  EXPECT_GT(pos().y, 1.5f) << "30 degrees is walkable";
}

TEST_F(CharacterWorld, RefusesASlopeAboveItsLimit) {
  ramp(60);
  spawn({0, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    walk({0, 0, 3});
    // The peak is tracked each frame because a character that climbed and slid back down would
    // pass a check made only at the end.
    highest = std::max(highest, pos().y);
  }
  EXPECT_LT(highest, 0.5f);
  EXPECT_LT(pos().z, 2.0f);
}

TEST_F(CharacterWorld, HitsCeilingWhenJumping) {
  w.createCollider(box({4, 0.5f, 4}), at({0, 3.0f, 0}));  // underside at 2.75
  spawn({0, 0.1f, 0});
  walkFor(0.5f, {0, 0, 0});
  // A single upward move of 2 m, made directly so that walk adds no gravity. Unblocked, the head
  // would reach about 4.08; the underside at 2.75 less the skin stops it near 2.67.
  const int flags = w.moveCharacter(ch, {0, 2, 0}, kStep, &hits);
  EXPECT_TRUE(flags & kCollidedAbove);
  EXPECT_NEAR(pos().y + 2.0f, 2.75f - 0.08f, 0.03f);
}

TEST_F(CharacterWorld, CharacterEntersTriggersAndBlocksBodies) {
  const PhysicsId zone = w.createCollider(box({2, 2, 2}, 0, true), at({0, 1, 5}));
  spawn({0, 0.1f, 0});
  std::vector<ContactEvent> ev;
  int enters = 0, exits = 0;
  for (int i = 0; i < 200; ++i) {
    walk({0, 0, 3});
    ev.clear();
    // Trigger events come out of the world's step, not out of moveCharacter, so each move is
    // followed by a step.
    w.step(kStep, ev);
    for (const ContactEvent& e : ev) {
      if (e.a != zone && e.b != zone) continue;
      enters += e.type == ContactType::TriggerEnter;
      exits += e.type == ContactType::TriggerExit;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_GT(pos().z, 8.0f) << "a trigger does not block";

  // A crate dropped onto the character lands on it.
  const PhysicsId crate = addBody(w, box({0.5f, 0.5f, 0.5f}), pos() + glm::vec3(0, 3, 0));
  // The character stays still for these 2 s. Its top is 2 m above its feet, so a crate centre
  // above that height means the crate came to rest on it.
  steps(w, 100);
  EXPECT_GT(w.bodyPose(crate).position.y, pos().y + 2.0f);
}

}  // namespace
}  // namespace engine
