/*
 * Tests PhysicsWorld directly: ray, sweep and overlap queries, merged static geometry, contact
 * events, forces and joints. Each test owns its world, fills it through the builders in
 * PhysicsTestWorld.h, steps it by kStep and reads back poses, velocities or events. Events arrive
 * in the vector given to a step, except those ended by disabling or destroying a collider, which
 * that call returns. Expected numbers are worked out from positions, sizes, masses and the step
 * length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsTestWorld.h"

namespace engine {
namespace {

using namespace engine::test;

// Along +z from the origin: a trigger at z=3 (layer 0), box A at z=5 (layer 0), a body's box at
// z=8 (layer 3), box B at z=10 (layer 1). Every box is 1 m, so faces sit half a metre before.
struct RayWorld : ::testing::Test {
  // The world comes first because the initialisers of the members below create their colliders in
  // it.
  PhysicsWorld w;
  PhysicsId trigger = w.createCollider(box({1, 1, 1}, 0, true), at({0, 0, 3}));
  PhysicsId a = w.createCollider(box({1, 1, 1}, 0), at({0, 0, 5}));
  PhysicsId bodyCollider = 0;
  // addBody writes the collider's id through the pointer, so bodyCollider must be declared above
  // this line. Declared below, its own initialiser would run later and set it back to 0.
  PhysicsId body = addBody(w, box({1, 1, 1}, 3), {0, 0, 8}, &bodyCollider, BodyType::Kinematic);
  PhysicsId b = w.createCollider(box({1, 1, 1}, 1), at({0, 0, 10}));
};

// One ray from the origin along +z with its filter, and the hit it should find. The distance is
// the target's centre less half a metre, so the trigger at z = 3 gives 2.5.
struct RayCase {
  std::string name;
  std::uint32_t mask;
  bool triggers;
  float maxDistance;
  int expect;  // 0 none, 1 trigger, 2 a, 3 body, 4 b
  float distance;
};

TEST_F(RayWorld, ClosestHitHonoursMaskTriggersAndRange) {
  // The last two cases sit on either side of box A's face at 4.5: a range of 4.0 falls short and
  // 4.6 reaches it.
  const std::vector<RayCase> cases = {
      {"nearest is the trigger", ~0u, true, 100, 1, 2.5f},
      {"triggers ignored", ~0u, false, 100, 2, 4.5f},
      {"layer 0 out of the mask", (1u << 1) | (1u << 3), true, 100, 3, 7.5f},
      {"only layer 1", 1u << 1, true, 100, 4, 9.5f},
      {"mask matches nothing", 1u << 7, true, 100, 0, 0},
      {"out of range", ~0u, false, 4.0f, 0, 0},
      {"just in range", ~0u, false, 4.6f, 2, 4.5f},
  };
  // The order has to match the numbers used in RayCase::expect; slot 0 only fills the place of a
  // miss.
  const PhysicsId ids[] = {0, trigger, a, bodyCollider, b};
  for (const RayCase& c : cases) {
    PhysicsHit hit;
    const bool got = w.raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, {c.mask, c.triggers}, hit);
    EXPECT_EQ(got, c.expect != 0) << c.name;
    // After a miss, hit describes nothing worth checking.
    if (!got || c.expect == 0) continue;
    EXPECT_EQ(hit.collider, ids[c.expect]) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.name;
    // The ray starts at the origin and runs along z, so the point's z equals the distance.
    EXPECT_NEAR(hit.point.z, c.distance, 0.02f) << c.name;
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.name;
  }
  PhysicsHit hit;
  ASSERT_TRUE(w.raycast({0, 0, 0}, {0, 0, 1}, 100, {1u << 3, true}, hit));
  EXPECT_EQ(hit.body, body);
  EXPECT_FALSE(w.raycast({0, 5, 0}, {0, 0, 1}, 100, {}, hit)) << "a ray above everything";
}

TEST_F(RayWorld, RaycastAllAndLinecast) {
  // The empty filter lets all four colliders through, triggers and every layer used here included,
  // and the results come sorted by distance.
  auto all = w.raycastAll({0, 0, 0}, {0, 0, 1}, 100, {});
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].collider, trigger);
  EXPECT_EQ(all[1].collider, a);
  EXPECT_EQ(all[2].collider, bodyCollider);
  EXPECT_EQ(all[3].collider, b);
  EXPECT_NEAR(all[1].distance, 4.5f, 0.02f) << "a box's entry face, not its back";

  PhysicsHit hit;
  EXPECT_FALSE(w.linecast({0, 0, 0}, {0, 0, 2}, {}, hit));
  // The line starts at z = 6, past box A's back face at 5.5, so the first thing it can meet is the
  // body's box at 7.5.
  ASSERT_TRUE(w.linecast({0, 0, 6}, {0, 0, 12}, {}, hit));
  EXPECT_EQ(hit.collider, bodyCollider);
}

TEST_F(RayWorld, OverlapSphereListsEveryColliderNearestFirst) {
  // With the centre at 6.5 and a radius of 2, the sphere spans z from 4.5 to 8.5. The trigger ends
  // at 3.5 and box B starts at 9.5, so both stay out.
  auto hits = w.overlapSphere({0, 0, 6.5f}, 2.0f, {});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, a);  // face 1 m away; the body's box face is 1 m too, so id breaks the tie
  EXPECT_EQ(hits[1].collider, bodyCollider);
  EXPECT_TRUE(w.overlapSphere({0, 0, 6.5f}, 0.4f, {}).empty());
  auto triggers = w.overlapSphere({0, 0, 3}, 0.1f, {~0u, false});
  EXPECT_TRUE(triggers.empty());
  EXPECT_EQ(w.overlapSphere({0, 0, 3}, 0.1f, {}).size(), 1u);
}

TEST_F(RayWorld, SphereAndCapsuleSweepsStopAtTheSurface) {
  PhysicsHit hit;
  ASSERT_TRUE(w.sphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 100, {~0u, false}, hit));
  EXPECT_EQ(hit.collider, a);
  // The distance is how far the sphere's centre travels: the face at 4.5 less the radius of 0.25.
  EXPECT_NEAR(hit.distance, 4.25f, 0.03f);
  // A capsule lying along x, passing 0.7 m to the side of the boxes: only its length can reach them.
  ASSERT_TRUE(w.capsuleCast({-1, 0.7f, 0}, {1, 0.7f, 0}, 0.3f, {0, 0, 1}, 100, {~0u, false}, hit));
  EXPECT_EQ(hit.collider, a);
  // At y = 0.9 the capsule's underside is at 0.6 and clears the boxes, whose tops are at 0.5. At
  // 0.7 it reached down to 0.4 and hit.
  EXPECT_FALSE(w.capsuleCast({-1, 0.9f, 0}, {1, 0.9f, 0}, 0.3f, {0, 0, 1}, 100, {~0u, false}, hit));
}

TEST(StaticGeometryTest, StaticCollidersMergeLazilyIntoOneMeshPerLayer) {
  PhysicsWorld w;
  for (int i = 0; i < 10; ++i) w.createCollider(box({1, 1, 1}), at({float(i) * 2, 0, 0}));
  w.createCollider(box({1, 1, 1}, 2), at({0, 0, 4}));
  // Static colliders wait until they are needed, so flush brings the merged geometry up to date
  // before its triangles are counted. Each box gives 12 triangles, 132 for the eleven.
  w.flush();
  EXPECT_EQ(w.staticTriangleCount(), 11u * 12u);
  PhysicsId late = w.createCollider(box({1, 1, 1}), at({0, 0, -4}));
  PhysicsHit hit;
  // There is no flush after adding the late box, so the query itself has to bring in the pending
  // change. The ray points away from the other boxes and can hit only this one.
  ASSERT_TRUE(w.raycast({0, 0, -2}, {0, 0, -1}, 10, {}, hit));
  EXPECT_EQ(hit.collider, late);
  w.destroyCollider(late);
  // Removal is picked up the same way: the next query no longer finds the box, and the count is
  // back at 132.
  EXPECT_FALSE(w.raycast({0, 0, -2}, {0, 0, -1}, 10, {}, hit));
  EXPECT_EQ(w.staticTriangleCount(), 11u * 12u);
}

TEST(StaticGeometryTest, BrokenMeshIndicesAreDropped) {
  PhysicsWorld w;
  auto mesh = std::make_shared<TriangleMeshData>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
  mesh->indices = {0, 1, 2, 0, 1, 99, 7};  // one good triangle, one out of range, one partial
  ColliderDesc d;
  d.shape.kind = ShapeKind::Mesh;
  d.shape.mesh = mesh;
  PhysicsId id = w.createCollider(d, at({0, 0, 0}));
  PhysicsHit hit;
  // The triangle's right-hand normal points down, so a hit from above also shows that a ray meets
  // a face from either side.
  ASSERT_TRUE(w.raycast({0, 1, 0}, {0, -1, 0}, 5, {}, hit));
  EXPECT_EQ(hit.collider, id);
  EXPECT_EQ(w.staticTriangleCount(), 1u);
}

// --- contacts ---------------------------------------------------------------------------

struct Recorder {
  std::vector<std::string> log;
  // Keeps only events in which the watched collider is on either side, since the order of a pair
  // is not fixed.
  void add(const std::vector<ContactEvent>& events, PhysicsId watched) {
    for (const ContactEvent& e : events) {
      if (e.a != watched && e.b != watched) continue;
      // Indexed by the numeric value of ContactType, so the order here must follow the enum: the
      // three trigger events, then the three collision events.
      static const char* kNames[] = {"enter", "stay", "exit", "collide", "collideStay", "collideExit"};
      log.push_back(kNames[static_cast<int>(e.type)]);
    }
  }
  int count(const std::string& s) const { return int(std::count(log.begin(), log.end(), s)); }
};

TEST(ContactTest, TriggerEnterStayExitIncludingDisableAndDestroy) {
  PhysicsWorld w;
  w.setGravity({0, 0, 0});
  const PhysicsId zone = w.createCollider(box({2, 2, 2}, 0, true), at({0, 0, 0}));
  PhysicsId ball = 0;
  const PhysicsId body = addBody(w, sphere(0.25f), {-3, 0, 0}, &ball, BodyType::Kinematic);
  Recorder r;
  std::vector<ContactEvent> ev;
  // Puts the body at x, runs exactly one step and logs that step's events. Clearing ev first keeps
  // older events from being logged twice.
  auto moveTo = [&](float x) {
    w.setBodyPose(body, at({x, 0, 0}));
    ev.clear();
    w.step(kStep, ev);
    r.add(ev, zone);
  };
  moveTo(-3);
  moveTo(0);
  moveTo(0.2f);
  moveTo(0.4f);
  moveTo(3);
  // The zone reaches from x = -1 to 1 and the ball's radius is 0.25. At -3 nothing is logged, 0
  // gives enter, 0.2 and 0.4 give stay, and 3 gives exit.
  EXPECT_EQ(r.log, (std::vector<std::string>{"enter", "stay", "stay", "exit"}));

  r.log.clear();
  moveTo(0);
  ASSERT_EQ(r.log, std::vector<std::string>{"enter"});
  // Disabling returns the contacts it ends straight away instead of leaving them for the next
  // step. The test does not add them to the log, which therefore stays at one entry.
  auto ended = w.setColliderEnabled(ball, false);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].type, ContactType::TriggerExit);
  moveTo(0);
  EXPECT_EQ(r.log.size(), 1u) << "a disabled collider touches nothing";
  w.setColliderEnabled(ball, true);
  moveTo(0);
  EXPECT_EQ(r.log.back(), "enter");
  ended = w.destroyCollider(zone);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].type, ContactType::TriggerExit);
  moveTo(0);
  // The log holds two enters and no exit, because both exits came back as return values. The step
  // after the zone is gone adds nothing.
  EXPECT_EQ(r.log.size(), 2u);
}

TEST(ContactTest, StaticAgainstStaticTriggerReportsNothing) {
  PhysicsWorld w;
  const PhysicsId zone = w.createCollider(box({2, 2, 2}, 0, true), at({0, 0, 0}));
  // The sphere overlaps the zone completely, but neither has a body, and a pair of static
  // colliders produces no events.
  w.createCollider(sphere(0.5f), at({0, 0, 0}));
  Recorder r;
  std::vector<ContactEvent> ev;
  steps(w, 3, &ev);
  r.add(ev, zone);
  EXPECT_TRUE(r.log.empty());
}

TEST(ContactTest, FallingBodyCollidesOnceWithPointNormalAndSpeed) {
  PhysicsWorld w;
  const PhysicsId floor = w.createCollider(box({10, 1, 10}), at({0, -0.5f, 0}));
  PhysicsId ball = 0;
  addBody(w, sphere(0.5f), {0, 2, 0}, &ball);
  std::vector<ContactEvent> ev;
  // The ball drops 1.5 m and lands after about 0.55 s. The remaining steps of the 2 s let it rest,
  // where a repeated enter would show up.
  steps(w, 100, &ev);
  int enters = 0;
  for (const ContactEvent& e : ev) {
    if (e.type != ContactType::CollisionEnter) continue;
    ++enters;
    const bool ballIsA = e.a == ball;
    EXPECT_EQ(ballIsA ? e.b : e.a, floor);
    // An event's normal points from b towards a. Either side can be the ball, so the sign is
    // turned to make it point at the ball.
    const glm::vec3 normalOnBall = ballIsA ? e.normal : -e.normal;
    EXPECT_GT(normalOnBall.y, 0.9f);
    EXPECT_NEAR(e.point.y, 0.0f, 0.06f);
    // Falling 1.5 m gives about 5.4 m/s; the limit of 4 leaves room for damping and for steps that
    // do not end exactly at the contact.
    EXPECT_GT(glm::length(e.relativeVelocity), 4.0f);  // ~sqrt(2 g 1.5)
  }
  EXPECT_EQ(enters, 1);
}

TEST(ContactTest, IgnoredLayerPairFallsThrough) {
  PhysicsWorld w;
  w.createCollider(box({10, 1, 10}, 0), at({0, -0.5f, 0}));
  const PhysicsId ball = addBody(w, sphere(0.5f, 1), {0, 1, 0});
  // Set after both colliders exist, so the rule must also apply to colliders already in the world.
  w.ignoreLayerCollision(0, 1);
  steps(w, 50);
  // One second of free fall is about 4.9 m, so the ball ends far below the floor it started above.
  EXPECT_LT(w.bodyPose(ball).position.y, -1.0f);
  w.ignoreLayerCollision(0, 1, false);
  EXPECT_TRUE(w.layerMatrix().collides(0, 1));
}

TEST(ContactTest, CollidersOfABodyFormOneCompound) {
  PhysicsWorld w;
  w.createCollider(box({10, 1, 10}), at({0, -0.5f, 0}));
  BodyDesc bd;
  const PhysicsId body = w.createBody(bd, at({0, 2, 0}));
  // Both poses are in world space and lie 1 m to either side of the body's origin, with no
  // collider at the origin itself.
  const PhysicsId left = w.createCollider(box({0.5f, 0.5f, 0.5f}), at({-1, 2, 0}), body);
  const PhysicsId right = w.createCollider(box({0.5f, 0.5f, 0.5f}), at({1, 2, 0}), body);
  steps(w, 150);
  const PhysicsPose p = w.bodyPose(body);
  EXPECT_NEAR(p.position.y, 0.25f, 0.05f) << "rests on both ends";
  PhysicsHit hit;
  // The ray is aimed relative to where the body came to rest, so a little sliding does not make it
  // miss the box.
  ASSERT_TRUE(w.raycast(p.position + glm::vec3(1, 5, 0), {0, -1, 0}, 10, {}, hit));
  EXPECT_EQ(hit.collider, right);
  EXPECT_EQ(hit.body, body);
  ASSERT_TRUE(w.raycast(p.position + glm::vec3(-1, 5, 0), {0, -1, 0}, 10, {}, hit));
  EXPECT_EQ(hit.collider, left);
  glm::vec3 lo, hi;
  w.colliderBounds(right, lo, hi);
  EXPECT_NEAR(lo.y, 0.0f, 0.05f) << "bounds follow the body";
}

// --- forces -----------------------------------------------------------------------------

TEST(ForceTest, ExplosionPushesNearHarderThanFarAndSparesOutsideRadius) {
  PhysicsWorld w;
  w.setGravity({0, 0, 0});
  const PhysicsId near = addBody(w, sphere(0.25f), {1, 0, 0});
  const PhysicsId far = addBody(w, sphere(0.25f), {0, 0, 3});
  const PhysicsId outside = addBody(w, sphere(0.25f), {-6, 0, 0});
  // With a radius of 5 the push fades linearly with distance, and these bodies have a mass of 1:
  // at 1 m the speed is 10 * (1 - 1/5) = 8, at 3 m it is 10 * (1 - 3/5) = 4.
  for (PhysicsId b : {near, far, outside}) w.addExplosionForce(b, 10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
  steps(w, 1);
  const glm::vec3 vn = w.velocity(near), vf = w.velocity(far);
  EXPECT_NEAR(glm::length(vn), 10.0f * (1 - 1 / 5.0f), 0.05f);
  EXPECT_NEAR(glm::length(vf), 10.0f * (1 - 3 / 5.0f), 0.05f);
  EXPECT_GT(vn.x, 0.0f) << "away from the centre";
  EXPECT_GT(vf.z, 0.0f);
  // At 6 m even the ball's near side is beyond the radius, so its velocity must be exactly zero
  // and not just small.
  EXPECT_EQ(w.velocity(outside), glm::vec3(0.0f));

  // The upward modifier lowers the centre, so a push level with it gains lift.
  const PhysicsId lifted = addBody(w, sphere(0.25f), {0, 0, -2});
  w.addExplosionForce(lifted, 10.0f, {0, 0, 0}, 5.0f, 1.0f, ForceMode::Impulse);
  // Read without a step, since an impulse changes the velocity at once. With the centre 1 m lower
  // and the body 2 m away, the upward share of the push is 1/sqrt(5), about 0.45.
  EXPECT_GT(w.velocity(lifted).y, 1.0f);
}

TEST(ForceTest, ForceModesScaleWithMassAsExpected) {
  PhysicsWorld w;
  w.setGravity({0, 0, 0});
  // A mass of 2 sets the modes apart: an impulse of 1 adds 0.5 m/s, while a velocity change of 1
  // adds the full 1 m/s, for a total of 1.5.
  const PhysicsId a = addBody(w, sphere(0.5f), {0, 0, 0}, nullptr, BodyType::Dynamic, 2.0f);
  w.addForce(a, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(w.velocity(a).x, 0.5f, 1e-4f);
  w.addForce(a, {1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(w.velocity(a).x, 1.5f, 1e-4f);
  // Force and Acceleration act over the next step, so each is followed by one. A force of 10 gives
  // 10 / 2 * 0.02 = 0.1 m/s, and an acceleration of 10 gives 0.2 m/s whatever the mass.
  w.addForce(a, {0, 10, 0}, ForceMode::Force);  // over one step: dv = F/m dt
  steps(w, 1);
  EXPECT_NEAR(w.velocity(a).y, 10.0f / 2.0f * kStep, 1e-3f);
  w.addForce(a, {0, 0, 10}, ForceMode::Acceleration);
  steps(w, 1);
  EXPECT_NEAR(w.velocity(a).z, 10.0f * kStep, 1e-3f);
  // The push along z is applied about 1 m to the side of the centre in x, which gives it a lever
  // arm.
  w.addForceAtPosition(a, {0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);  // off-centre: spins too
  EXPECT_GT(glm::length(w.angularVelocity(a)), 0.1f);
}

TEST(ForceTest, KinematicBodyIgnoresForcesAndPushesDynamicOnes) {
  PhysicsWorld w;
  w.setGravity({0, 0, 0});
  // The pusher's front face starts at x = -0.7 and the crate's near face is at -0.5, so the two do
  // not touch at first.
  const PhysicsId pusher = addBody(w, box({1, 1, 1}), {-1.2f, 0, 0}, nullptr, BodyType::Kinematic);
  const PhysicsId crate = addBody(w, box({1, 1, 1}), {0, 0, 0});
  w.addForce(pusher, {100, 0, 0}, ForceMode::Impulse);
  for (int i = 0; i < 30; ++i) {
    // A kinematic body goes where its pose puts it, 5 cm per step. The last step leaves it at 0.25
    // with its face at 0.75, which is where the crate has to give way to.
    w.setBodyPose(pusher, at({-1.2f + 0.05f * float(i), 0, 0}));
    steps(w, 1);
  }
  // Matching the set position this closely shows that the impulse above added no motion.
  EXPECT_NEAR(w.bodyPose(pusher).position.x, -1.2f + 0.05f * 29, 1e-4f);
  EXPECT_GT(w.bodyPose(crate).position.x, 0.3f);
}

TEST(ForceTest, BodiesFallAsleepAndWake) {
  PhysicsWorld w;
  w.createCollider(box({10, 1, 10}), at({0, -0.5f, 0}));
  const PhysicsId b = addBody(w, box({1, 1, 1}), {0, 0.5f, 0});
  // The box starts exactly on the floor, so these 4 s are spent at rest and the body can fall
  // asleep.
  steps(w, 200);
  EXPECT_TRUE(w.isSleeping(b));
  w.addForce(b, {0, 5, 0}, ForceMode::Impulse);
  // Checked before any step: the impulse itself wakes the body. At 5 m/s it then rises about 0.45
  // m in five steps, well past the 0.6 limit.
  EXPECT_FALSE(w.isSleeping(b));
  steps(w, 5);
  EXPECT_GT(w.bodyPose(b).position.y, 0.6f);
}

// --- joints -----------------------------------------------------------------------------

TEST(JointTest, ThreeLimbRagdollFallsAndComesToRestInOnePiece) {
  PhysicsWorld w;
  // Joints are solved by repeated passes, so more passes per step hold the chain of limbs together
  // more tightly.
  w.setSolverIterations(20);
  w.createCollider(box({20, 1, 20}), at({0, -0.5f, 0}));
  // Creates a limb directly instead of through addBody because it needs drag and angular drag,
  // which help the ragdoll come to rest.
  auto limb = [&](const ColliderDesc& c, glm::vec3 p, float mass) {
    BodyDesc bd;
    bd.mass = mass;
    bd.drag = 0.1f;
    bd.angularDrag = 0.5f;
    const PhysicsId body = w.createBody(bd, at(p));
    w.createCollider(c, at(p), body);
    return body;
  };
  // A torso with a head on a cone-twist, an upper arm on a cone-twist and a forearm on a hinge,
  // started tilted so it tumbles.
  const PhysicsId torso = limb(box({0.4f, 0.6f, 0.25f}), {0, 2.0f, 0}, 10);
  const PhysicsId head = limb(sphere(0.12f), {0, 2.45f, 0}, 2);
  const PhysicsId upper = limb(capsule(0.07f, 0.35f, 0), {0.4f, 2.2f, 0}, 2);
  const PhysicsId lower = limb(capsule(0.06f, 0.35f, 0), {0.75f, 2.2f, 0}, 1.5f);
  // The anchor is where the two bodies meet, in world space: y = 2.33 is the underside of the
  // head, whose centre is at 2.45 with a radius of 0.12.
  ConeTwistDesc neck{torso, head, {0, 2.33f, 0}, {0, 1, 0}, 30, 30, 20};
  ConeTwistDesc shoulder{torso, upper, {0.22f, 2.2f, 0}, {1, 0, 0}, 70, 70, 40};
  HingeDesc elbow{upper, lower, {0.58f, 2.2f, 0}, {0, 0, 1}, true, 0, 120};
  ASSERT_NE(w.createConeTwist(neck), kNoPhysicsId);
  ASSERT_NE(w.createConeTwist(shoulder), kNoPhysicsId);
  ASSERT_NE(w.createHinge(elbow), kNoPhysicsId);
  // This spin about z, not a tilted pose, is what makes the upright ragdoll tumble.
  w.setAngularVelocity(torso, {0, 0, 2});

  const PhysicsId parts[] = {torso, head, upper, lower};
  float maxSpeed = 0;
  for (int i = 0; i < 500; ++i) {
    steps(w, 1);
    // Speed is sampled after every step because a joint that kicks a limb away may show it for
    // only a moment. A plain fall from the head's height gives about 7 m/s, so 12 leaves room for
    // swinging.
    for (PhysicsId p : parts) maxSpeed = std::max(maxSpeed, glm::length(w.velocity(p)));
  }
  EXPECT_LT(maxSpeed, 12.0f) << "nothing is flung";
  for (PhysicsId p : parts) {
    const glm::vec3 pos = w.bodyPose(p).position;
    EXPECT_GT(pos.y, 0.0f);
    EXPECT_LT(pos.y, 0.9f) << "fell to the floor";
    EXPECT_LT(glm::length(glm::vec2(pos.x, pos.z)), 2.0f);
    EXPECT_LT(glm::length(w.velocity(p)), 0.1f) << "at rest";
  }
  // Joined parts stay joined: centres no further apart than their limbs allow.
  EXPECT_LT(glm::length(w.bodyPose(torso).position - w.bodyPose(head).position), 0.55f);
  // The limits are the starting distances plus a little stretch: torso to upper arm starts at
  // about 0.45, upper arm to forearm at 0.35.
  EXPECT_LT(glm::length(w.bodyPose(torso).position - w.bodyPose(upper).position), 0.5f);
  EXPECT_LT(glm::length(w.bodyPose(upper).position - w.bodyPose(lower).position), 0.42f);
}

TEST(JointTest, DestroyingABodyRemovesItsJoints) {
  PhysicsWorld w;
  const PhysicsId a = addBody(w, sphere(0.2f), {0, 2, 0});
  const PhysicsId b = addBody(w, sphere(0.2f), {0, 1.5f, 0});
  const PhysicsId j = w.createHinge({a, b, {0, 1.75f, 0}, {1, 0, 0}, false, 0, 0});
  ASSERT_TRUE(w.hasJoint(j));
  w.destroyBody(b);
  EXPECT_FALSE(w.hasJoint(j));
  // Stepping afterwards shows that the world runs on without the joint, while the other body is
  // still there.
  steps(w, 5);
  // A joint needs two different bodies; joining a body to itself is refused with kNoPhysicsId.
  EXPECT_EQ(w.createHinge({a, a, {0, 0, 0}, {1, 0, 0}, false, 0, 0}), kNoPhysicsId);
}

}  // namespace
}  // namespace engine
