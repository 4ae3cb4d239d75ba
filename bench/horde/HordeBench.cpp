// A horde of shipped walkers chasing a moving player across a level-sized yard: the whole frame
// of the game (state decisions, senses, crowd agents, capsule sync, physics step, animation)
// against a raw baseline doing only the equivalent Detour crowd update, capsule sync, Bullet
// step and sight rays for the same N in the same world, frames interleaved in one run. The
// player carries the main camera, whose distance sets how often a zombie steps its clips.
// Prints, for N = 25, 100 and 400, the mean of each per frame, the ratio ours / raw and the
// 99th-percentile tick of both; then the cost of a horde that has died and faded.
#include "BenchArgs.h"

#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// Frames last 1/60 s but physics steps last 0.02 s, so six frames carry five steps and some frames
// carry none. That unevenness is why the 99th percentile is reported beside the mean.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kFixed = 0.02f;
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kSightEvery = 15;  // frames between two sight searches of one zombie (0.25 s)

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Box {
  Vec3 centre;
  Vec3 size;
};

// The fixed seed gives the engine and the raw baseline one and the same yard. The first box is the
// ground: centred at y -0.5 and 1 thick, its top lies at y 0. The 300 obstacles are 2 high and
// centred at y 1, so they stand on it, each 0.8 to 3.2 wide.
std::vector<Box> levelBoxes() {
  std::vector<Box> boxes{{{0, -0.5f, 0}, {100, 1, 100}}};
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-47.0f, 47.0f), half(0.4f, 1.6f);
  for (int i = 0; i < 300; ++i) boxes.push_back({{pos(rng), 1.0f, pos(rng)}, {2 * half(rng), 2.0f, 2 * half(rng)}});
  return boxes;
}

// The target circles the origin at radius 30 and 0.1 rad/s, about 3 units per second or 0.05 per
// frame. It depends on the frame number alone, so both sides chase the same point.
Vec3 targetAt(int frame) {
  const float a = frame * kDt * 0.1f;
  return {30.0f * std::cos(a), 0.0f, 30.0f * std::sin(a)};
}

// Needs at least one sample. The index is rounded down: 600 samples at 0.99 give 593.01, hence
// index 593, with six sorted samples above it.
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1))];
}

/// The same bodies and agents on bare Bullet and dtCrowd.
class RawHorde {
 public:
  // Keeps a reference to the mesh, which must outlive this object. Agent and body of one zombie
  // share an index in ids_ and bodies_, and frame() relies on that pairing.
  RawHorde(const NavMesh& mesh, const std::vector<Box>& boxes, const std::vector<Vec3>& starts) : mesh_(mesh) {
    world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
    for (const Box& b : boxes) {
      // Bullet takes half extents, hence the division by two.
      auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x / 2, b.size.y / 2, b.size.z / 2));
      auto obj = std::make_unique<btCollisionObject>();
      obj->setCollisionShape(shape.get());
      obj->getWorldTransform().setOrigin(btVector3(b.centre.x, b.centre.y, b.centre.z));
      world_->addCollisionObject(obj.get());
      shapes_.push_back(std::move(shape));
      statics_.push_back(std::move(obj));
    }
    // The height given to Bullet leaves out the two caps: 1.08 + 2 * 0.36 = 1.8, the agent's
    // height below.
    capsule_ = std::make_unique<btCapsuleShape>(0.36f, 1.08f);
    crowd_ = dtAllocCrowd();
    crowd_->init(512, 2.0f, mesh.detourMesh());
    dtCrowdAgentParams p{};
    p.radius = 0.35f;
    p.height = 1.8f;
    p.maxAcceleration = 10.0f;
    p.maxSpeed = 1.1f;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    for (const Vec3& s : starts) {
      ids_.push_back(crowd_->addAgent(&s.x, &p));
      btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, capsule_.get());
      auto body = std::make_unique<btRigidBody>(info);
      // The crowd decides where a body goes, so it is kinematic with zero mass. Deactivation is
      // off so that Bullet does not put it to sleep between moves.
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
      world_->addRigidBody(body.get());
      bodies_.push_back(std::move(body));
    }
  }
  // The world holds plain pointers, and bodies_ and statics_ are destroyed before world_. They
  // must leave the world here, or its destructor would touch freed objects.
  ~RawHorde() {
    for (auto& b : bodies_) world_->removeRigidBody(b.get());
    for (auto& o : statics_) world_->removeCollisionObject(o.get());
    dtFreeCrowd(crowd_);
  }

  // One baseline frame: retarget the agents, update the crowd, copy positions to the capsules,
  // step physics, cast sight rays. The capsules must follow the crowd update, otherwise physics
  // and rays would see the previous frame's positions.
  void frame(const Vec3& target, int f) {
    dtPolyRef ref = 0;
    float nearest[3];
    mesh_.detourQuery()->findNearestPoly(&target.x, mesh_.queryExtents(), &mesh_.filter(), &ref, nearest);
    for (int id : ids_) {
      dtCrowdAgent* ag = crowd_->getEditableAgent(id);
      // A zero ref means no polygon was found near the target; the agents then keep the target
      // they have.
      if (!ref) break;
      // Cheap path: with a complete path and a target that moved less than 3 units, the end of the
      // corridor is dragged along and no new search is needed.
      if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
          dtVdist(nearest, ag->corridor.getTarget()) < 3.0f &&
          ag->corridor.moveTargetPosition(nearest, mesh_.detourQuery(), &mesh_.filter())) {
        // The agent's own target must match the corridor's new end, or the crowd would see a
        // mismatch and could plan the path again.
        ag->targetRef = ag->corridor.getLastPoly();
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
      } else if (ag->targetState != DT_CROWDAGENT_TARGET_REQUESTING &&
                 ag->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE &&
                 ag->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
        // Reached when the path is missing, failed or partial, or the target is too far for a
        // drag. Agents with a request in progress are left out above, since asking again each
        // frame would restart their search.
        crowd_->requestMoveTarget(id, ref, nearest);
      }
    }
    crowd_->update(kDt, nullptr);
    for (size_t i = 0; i < ids_.size(); ++i) {
      const float* p = crowd_->getAgent(ids_[i])->npos;
      btTransform t;
      t.setIdentity();
      // The agent's position is at its feet and the capsule's origin at its centre, half of 1.8
      // higher.
      t.setOrigin(btVector3(p[0], p[1] + 0.9f, p[2]));
      bodies_[i]->getMotionState() ? bodies_[i]->getMotionState()->setWorldTransform(t)
                                   : bodies_[i]->setWorldTransform(t);
    }
    accumulator_ += kDt;
    while (accumulator_ >= kFixed) {
      // Zero substeps makes Bullet advance by exactly the time passed in; the accumulator does the
      // splitting. The first frame leaves 0.0167 and does not step, the second reaches 0.0333,
      // steps once and keeps 0.0133.
      world_->stepSimulation(kFixed, 0, kFixed);
      accumulator_ -= kFixed;
    }
    // Spreads the searches over 15 frames: when f % 15 is 3, zombies 3, 18, 33 and so on look.
    // With 25 zombies a frame casts one or two rays.
    for (size_t i = static_cast<size_t>(f % kSightEvery); i < ids_.size(); i += kSightEvery) {
      const float* p = crowd_->getAgent(ids_[i])->npos;
      btVector3 from(p[0], p[1] + 1.6f, p[2]), to(target.x, 1.6f, target.z);
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      world_->rayTest(from, to, ray);
      hits_ += ray.hasHit();
    }
  }

 private:
  const NavMesh& mesh_;
  // Declaration order matters: members are destroyed in reverse, so the bodies go before their
  // shapes, and the world before the solver, broadphase, dispatcher and configuration it uses.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::unique_ptr<btCapsuleShape> capsule_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  dtCrowd* crowd_ = nullptr;
  std::vector<int> ids_;
  float accumulator_ = 0.0f;
  long hits_ = 0;
};

// Times are in seconds per frame; main scales them for printing.
struct Result {
  double ours = 0.0, raw = 0.0, oursP99 = 0.0, rawP99 = 0.0, deadMean = 0.0, emptyMean = 0.0;
};

EngineConfig benchConfig() {
  EngineConfig c;
  c.seed = 1234;
  c.contentDir = GF_CONTENT_DIR;
  return c;
}

Result run(int n) {
  Engine engine(benchConfig());
  const std::vector<Box> boxes = levelBoxes();
  for (const Box& b : boxes) {
    GameObject* g = engine.world().create("Box");
    g->setActive(false);
    g->transform()->setPosition(b.centre);
    g->addComponent<BoxCollider>()->size = b.size;
    g->setActive(true);
  }
  auto& nav = engine.module<NavigationModule>();
  // The mesh is built once the boxes stand, and before the start points are sampled from it.
  nav.rebuild();
  GameObject* player = engine.world().create("PlayerController");
  player->setTag("Player");
  player->setLayer(LayerMask::nameToLayer("Player"));
  player->addComponent<CharacterController>()->center = {0, 1, 0};
  // The player's eye, as in the game: far zombies step their clips less often.
  GameObject* eye = engine.world().create("MainCamera");
  eye->setTag("MainCamera");
  eye->transform()->setParent(player->transform());
  eye->transform()->setLocalPosition({0, 1.7f, 0});
  eye->addComponent<Camera>();

  std::vector<Vec3> starts;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> xs(-45.0f, -25.0f), zs(-45.0f, 45.0f);
  // Draws points in a strip on the side away from the player's first position until n have landed
  // on the mesh; misses are dropped.
  while (static_cast<int>(starts.size()) < n)
    if (auto hit = nav.mesh()->samplePosition({xs(rng), 0.0f, zs(rng)}, 0.5f)) starts.push_back(hit->position);

  GameObject* walker = engine.assets().templateRoot("templates/zombies/walker.json");
  std::vector<Ref<GameObject>> horde;
  for (const Vec3& s : starts) {
    GameObject* z = instantiate(walker, s, Quat(1, 0, 0, 0));
    z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player->transform();
    z->setActive(true);
    horde.emplace_back(z);
  }
  // Declared after the engine, so it is destroyed first, while the mesh it refers to still exists.
  RawHorde raw(*nav.mesh(), boxes, starts);
  engine.step(kDt);

  Result r;
  std::vector<double> ours, bare;
  for (int f = 0; f < kWarmupFrames + kMeasuredFrames; ++f) {
    const Vec3 target = targetAt(f);
    auto t0 = Clock::now();
    player->transform()->setPosition(target);
    engine.step(kDt);
    const double o = since(t0);
    t0 = Clock::now();
    raw.frame(target, f);
    const double b = since(t0);
    // Warm-up frames run on both sides but are not recorded.
    if (f < kWarmupFrames) continue;
    ours.push_back(o);
    bare.push_back(b);
  }
  for (double o : ours) r.ours += o / ours.size();
  for (double b : bare) r.raw += b / bare.size();
  r.oursP99 = percentile(ours, 0.99);
  r.rawP99 = percentile(bare, 0.99);

  // The horde dies: once faded and gone, frames cost what an empty level costs.
  for (auto& z : horde)
    if (auto* m = z ? z->getComponent<Rotwalk::RotwalkZombieStateManager>() : nullptr) m->ZombieHealthStats.onDamage(1e6f);
  // Three seconds of untimed frames for the deaths and the fade, before the timed 120.
  for (int f = 0; f < 180; ++f) engine.step(kDt);
  auto t0 = Clock::now();
  for (int f = 0; f < 120; ++f) engine.step(kDt);
  r.deadMean = since(t0) / 120;
  return r;
}

void BM_Horde(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(run(static_cast<int>(state.range(0))));
}

}  // namespace

namespace {
constexpr const char* kUsage =
    "usage: horde_bench [benchmark flags]\n"
    "  Our zombie horde against a raw Detour + Bullet baseline for N = 25, 100, 400, then a full run.\n"
    "  HORDE_N=<n> in the environment measures one size only.\n";
}  // namespace

int main(int argc, char** argv) {
  // Only help is answered here; other arguments are left for the benchmark library to read.
  bench::answerHelp(argc, argv, kUsage);
  // HORDE_N=400 measures one size only (for a profiler).
  std::vector<int> sizes{25, 100, 400};
  // Text that is not a number reads as 0 and is raised to 1.
  if (const char* only = std::getenv("HORDE_N")) sizes = {std::max(1, std::atoi(only))};
  for (int n : sizes) {
    const Result r = run(n);
    std::printf("N=%d zombies: ours %.1f us/frame, raw %.1f us/frame, ratio %.2f; p99 ours %.2f ms, raw %.2f ms; "
                "after death and fade %.1f us/frame\n",
                n, r.ours * 1e6, r.raw * 1e6, r.ours / r.raw, r.oursP99 * 1e3, r.rawP99 * 1e3, r.deadMean * 1e6);
  }
  benchmark::RegisterBenchmark("BM_Horde/full_run", BM_Horde)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
