// Our physics layer against Bullet's own calls on the same level, interleaved in one run.
// Prints one line per comparison with "ratio" = ours / Bullet's (lower is better).
#include "BenchArgs.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using engine::PhysicsWorld;
using Clock = std::chrono::steady_clock;

// Times ray casts and walking characters in PhysicsWorld against the same work done through Bullet
// directly. benchRays runs both kinds of cast on one world, taking turns for 20 rounds over the
// same rays. benchCharacters builds two equal levels with buildLevel, gives both sides the same
// walkers and alternates 50 steps of each; stepTowards turns a walker's route into a move for
// either controller. The worlds are local to each benchmark, so neither depends on the other
// having run.
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

engine::ColliderDesc box(glm::vec3 size) {
  engine::ColliderDesc d;
  d.shape.kind = engine::ShapeKind::Box;
  d.shape.size = size;
  return d;
}

// A 100 x 100 m floor, 300 crates and walls, and 20 four-walled buildings with roofs.
void buildLevel(PhysicsWorld& w) {
  // Local and seeded with a constant, so the two worlds in benchCharacters get identical levels.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-45, 45), size(0.5f, 3.0f), turn(0, 3.14159f);
  w.createCollider(box({100, 1, 100}), {{0, -0.5f, 0}, {}});
  for (int i = 0; i < 300; ++i) {
    glm::vec3 s{size(rng), size(rng), size(rng)};
    // Sizes are full extents, so a centre at half of s.y rests the crate on the floor, whose top
    // is at y = 0.
    w.createCollider(box(s), {{pos(rng), s.y * 0.5f, pos(rng)}, glm::angleAxis(turn(rng), glm::vec3(0, 1, 0))});
  }
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 c{pos(rng), 0, pos(rng)};
    const float half = 4, h = 4, t = 0.3f;
    w.createCollider(box({2 * half, h, t}), {c + glm::vec3(0, h / 2, half), {}});
    w.createCollider(box({2 * half, h, t}), {c + glm::vec3(0, h / 2, -half), {}});
    w.createCollider(box({t, h, 2 * half}), {c + glm::vec3(half, h / 2, 0), {}});
    // The wall is 8 - 3 = 5 m long and shifted 1.5 m along z, so it spans -1 to 4 and leaves -4 to
    // -1 open.
    w.createCollider(box({t, h, 2 * half - 3}), {c + glm::vec3(-half, h / 2, 1.5f), {}});  // a doorway
    w.createCollider(box({2 * half, t, 2 * half}), {c + glm::vec3(0, h, 0), {}});
  }
  w.flush();
}

void benchRays() {
  PhysicsWorld w;
  buildLevel(w);
  btDiscreteDynamicsWorld* bw = w.bulletWorld();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> p(-48, 48), hgt(0.3f, 6), d(-1, 1);
  struct Ray { glm::vec3 from, dir; };
  std::vector<Ray> rays(4000);
  for (Ray& r : rays) {
    r.from = {p(rng), hgt(rng), p(rng)};
    // The small offset keeps an all-zero draw from being normalised into NaN; scaling y by 0.3
    // flattens the rays so that they run more across the level.
    r.dir = glm::normalize(glm::vec3(d(rng), d(rng) * 0.3f, d(rng)) + glm::vec3(1e-3f));
  }
  const float range = 100;
  double ours = 0, theirs = 0;
  int oursHits = 0, theirHits = 0;
  for (int round = 0; round < 20; ++round) {
    auto t0 = Clock::now();
    for (const Ray& r : rays) {
      engine::PhysicsHit hit;
      oursHits += w.raycast(r.from, r.dir, range, {}, hit);
    }
    auto t1 = Clock::now();
    for (const Ray& r : rays) {
      const btVector3 from = engine::bt::vec(r.from), to = engine::bt::vec(r.from + r.dir * range);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      bw->rayTest(from, to, cb);
      theirHits += cb.hasHit();
    }
    auto t2 = Clock::now();
    ours += seconds(t0, t1);
    theirs += seconds(t1, t2);
  }
  // 20 rounds of 4000 rays make 80000 casts a side, so 0.08 s in total would print as 1 us.
  const double n = 20.0 * rays.size();
  std::printf("raycast closest hit, %zu static triangles: ours %.3f us, bullet rayTest %.3f us, hits %d/%d, ratio %.3f\n",
              w.staticTriangleCount(), ours / n * 1e6, theirs / n * 1e6, oursHits, theirHits, ours / theirs);
}

// A loop of free points on the level; a walker heads for the next one on arrival or after a
// second without progress, so both controllers really walk the same routes.
struct Walker {
  std::vector<glm::vec3> route;
  // Counts up without wrapping; stepTowards takes it modulo the route's size. It starts at 0, the
  // spawn point, so the first step counts as an arrival and heads for route[1].
  int waypoint = 0;
  int stuckFrames = 0;
  glm::vec3 last{0};
};

bool freeSpot(PhysicsWorld& w, glm::vec3 p) {
  return w.overlapSphere(p + glm::vec3(0, 1, 0), 0.9f, {}).size() == 1;  // only the floor
}

std::vector<Walker> makeWalkers(PhysicsWorld& w, int count) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> p(-45, 45), near(-12, 12);
  auto freePoint = [&](glm::vec3 around, bool local) {
    for (;;) {
      glm::vec3 c = local ? around + glm::vec3(near(rng), 0, near(rng)) : glm::vec3(p(rng), 0, p(rng));
      c = glm::clamp(c, glm::vec3(-48, 0, -48), glm::vec3(48, 0, 48));
      if (freeSpot(w, c)) return c;
    }
  };
  std::vector<Walker> out(count);
  for (Walker& wk : out) {
    wk.route.push_back(freePoint({}, false));
    // Offsets are taken from the route's first point, not the previous one, so the loop stays
    // within 12 m of the start on each axis.
    for (int i = 0; i < 5; ++i) wk.route.push_back(freePoint(wk.route[0], true));
  }
  return out;
}

// Horizontal step towards the walker's waypoint, advancing it on arrival or when stuck.
glm::vec3 stepTowards(Walker& wk, glm::vec3 at, float speed, float dt) {
  auto target = [&] { return wk.route[wk.waypoint % wk.route.size()]; };
  // Moving less than a quarter of a full step counts as no progress: at 4 m/s and 0.02 s that is
  // 0.02 m out of 0.08 m. One good frame resets the count, and more than 50 bad ones in a row,
  // about a second, skip the waypoint. Since this compares with the previous call, call it once
  // per walker and step.
  wk.stuckFrames = glm::length(at - wk.last) < speed * dt * 0.25f ? wk.stuckFrames + 1 : 0;
  wk.last = at;
  glm::vec3 to = target() - at;
  to.y = 0;
  if (glm::length(to) < 0.5f || wk.stuckFrames > 50) {
    ++wk.waypoint;
    wk.stuckFrames = 0;
    to = target() - at;
    to.y = 0;
  }
  const float len = glm::length(to);
  return len > 1e-4f ? to / len * speed * dt : glm::vec3(0);
}

void benchCharacters() {
  const int count = 32, steps = 50, rounds = 20;
  const float dt = 0.02f, speed = 4.0f;
  PhysicsWorld ourWorld, stockWorld;
  buildLevel(ourWorld);
  buildLevel(stockWorld);
  btDiscreteDynamicsWorld* sw = stockWorld.bulletWorld();
  btGhostPairCallback ghostPairs;
  // Bullet records overlaps in a ghost's own pair cache only through this callback, and the stock
  // controller reads that cache to push itself out of walls. It must be set before the ghosts are
  // added.
  sw->getBroadphase()->getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);

  // The stock side gets a copy instead of a new draw, so the routes match while each side keeps
  // its own progress.
  std::vector<Walker> ourWalkers = makeWalkers(ourWorld, count), stockWalkers = ourWalkers;
  std::vector<engine::PhysicsId> ours(count);
  std::vector<float> vy(count, 0.0f);
  btCapsuleShape capsule(0.5f, 1.0f);
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;
  std::vector<std::unique_ptr<btKinematicCharacterController>> stock;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 start = ourWalkers[i].route[0];
    engine::CharacterDesc d;
    d.center = {0, 1, 0};
    ours[i] = ourWorld.createCharacter(d, start + glm::vec3(0, 0.1f, 0));
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    // The capsule is 1 m of cylinder plus two 0.5 m caps, so its centre is 1 m above the feet: 1.1
    // here matches the 0.1 given to our character. stepStock takes the 1 m off again.
    ghost->setWorldTransform(btTransform(btQuaternion::getIdentity(), engine::bt::vec(start + glm::vec3(0, 1.1f, 0))));
    ghost->setCollisionShape(&capsule);
    ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    auto kcc = std::make_unique<btKinematicCharacterController>(ghost.get(), &capsule, 0.3f, btVector3(0, 1, 0));
    kcc->setGravity(btVector3(0, -9.81f, 0));
    kcc->setMaxSlope(btRadians(45));
    // CharacterFilter is not in the mask, so the stock characters do not collide with one another.
    sw->addCollisionObject(ghost.get(), btBroadphaseProxy::CharacterFilter,
                           btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
    ghosts.push_back(std::move(ghost));
    stock.push_back(std::move(kcc));
  }
  sw->performDiscreteCollisionDetection();  // fill the ghosts' pair caches

  auto stepOurs = [&] {
    for (int i = 0; i < count; ++i) {
      const glm::vec3 at = ourWorld.characterPosition(ours[i]);
      // Our side gets gravity from the caller. On the ground, -1 m/s presses the character down by
      // 0.02 m a step; in the air the speed drops by about 0.196 m/s a step.
      vy[i] = ourWorld.isGrounded(ours[i]) ? -1.0f : vy[i] - 9.81f * dt;
      glm::vec3 move = stepTowards(ourWalkers[i], at, speed, dt);
      move.y = vy[i] * dt;
      ourWorld.moveCharacter(ours[i], move, dt, nullptr);
    }
  };
  auto stepStock = [&] {
    for (int i = 0; i < count; ++i) {
      const glm::vec3 at = engine::bt::vec(ghosts[i]->getWorldTransform().getOrigin()) - glm::vec3(0, 1, 0);
      // Bullet takes a displacement per step here, not a speed, so the 0.08 m goes in as it is.
      // Falling is left to the controller's own gravity.
      stock[i]->setWalkDirection(engine::bt::vec(stepTowards(stockWalkers[i], at, speed, dt)));
      stock[i]->updateAction(sw, dt);
    }
  };

  double oursTime = 0, stockTime = 0;
  std::vector<glm::vec3> ourStart(count), stockStart(count);
  for (int i = 0; i < count; ++i) {
    ourStart[i] = ourWorld.characterPosition(ours[i]);
    stockStart[i] = engine::bt::vec(ghosts[i]->getWorldTransform().getOrigin());
  }
  double ourPath = 0, stockPath = 0;
  for (int round = 0; round < rounds; ++round) {
    std::vector<glm::vec3> a(count), b(count);
    for (int i = 0; i < count; ++i) {
      a[i] = ourWorld.characterPosition(ours[i]);
      b[i] = engine::bt::vec(ghosts[i]->getWorldTransform().getOrigin());
    }
    auto t0 = Clock::now();
    for (int s = 0; s < steps; ++s) stepOurs();
    auto t1 = Clock::now();
    for (int s = 0; s < steps; ++s) stepStock();
    auto t2 = Clock::now();
    oursTime += seconds(t0, t1);
    stockTime += seconds(t1, t2);
    for (int i = 0; i < count; ++i) {
      // Straight-line distance over a round of 50 steps, so turns within a round make it shorter
      // than the real path. A controller that stood stuck could look cheap, and these sums would
      // show it.
      ourPath += glm::length(ourWorld.characterPosition(ours[i]) - a[i]);
      stockPath += glm::length(engine::bt::vec(ghosts[i]->getWorldTransform().getOrigin()) - b[i]);
    }
    sw->performDiscreteCollisionDetection();  // untimed: keep the ghosts' pairs current
  }
  // The ghosts are declared after the world and so are freed before it; the world must not still
  // hold them then.
  for (auto& g : ghosts) sw->removeCollisionObject(g.get());
  // 32 walkers, 50 steps and 20 rounds make 32000 moves a side, so 0.32 s would print as 10 us.
  const double n = double(count) * steps * rounds;
  std::printf("character step, %d walkers: ours %.2f us, stock kinematic controller %.2f us, walked %.0f m / %.0f m, "
              "ratio %.3f\n",
              count, oursTime / n * 1e6, stockTime / n * 1e6, ourPath, stockPath, oursTime / stockTime);
}

}  // namespace

namespace {
constexpr const char* kUsage =
    "usage: physics_bench\n"
    "  Our ray casts and character moves against Bullet's own calls on the same level (ratio = ours / Bullet's).\n";
}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  benchRays();
  benchCharacters();
  return 0;
}
