// Agents chasing a moving target across a level-sized navmesh: the frame cost of our agents
// (components, module step, moving-target handling) against raw dtCrowd doing the same, frames
// interleaved in one run; and the share of agent-ticks spent waiting for a path.
#include "BenchArgs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavStaticGeometry.h"
#include "platform/nav/NavigationModule.h"

using namespace engine;

namespace {

// Times two crowds that chase the same moving point over one navmesh, and prints the cost per
// frame and the ratio. main prints build times, then calls compare for three crowd sizes; compare
// rebuilds the module's mesh, samples start points on it and gives both crowds an agent at each.
// In a frame our side runs first, then RawCrowd, under separate clocks, so load on the machine
// falls on both. The mesh must be built before the starts are sampled.
constexpr float kDt = 1.0f / 60.0f;
// Two seconds at 60 steps a second, run but not timed, so the burst of first path requests stays
// out of the frame cost.
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 600;

// The generator is local with a constant seed, so the same tileSize gives the same boxes again.
// Obstacles have sides of 0.8 to 3.2 m and centres within 47 m, so their edges reach 48.6 m at
// most, inside the floor's 50 m.
NavBuildInput levelGeometry(float tileSize) {
  NavBuildInput in;
  in.settings.tileSize = tileSize;
  NavStaticGeometry::appendBox(in, Mat4(1.0f), {0, -0.5f, 0}, {100, 1, 100});
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-47.0f, 47.0f), half(0.4f, 1.6f);
  for (int i = 0; i < 300; ++i)
    NavStaticGeometry::appendBox(in, Mat4(1.0f), {pos(rng), 1.0f, pos(rng)}, {2 * half(rng), 2.0f, 2 * half(rng)},
                                 false);
  return in;
}

// The angle grows by 0.1 rad a second, which on a 30 m radius is 0.05 m a frame. Frame 600 is at 1
// rad, about (16.2, 0, 25.2).
Vec3 targetAt(int frame) {
  // A target running a 30 m circle at about 3 m/s, as a player would across the level.
  const float a = frame * kDt * 0.1f;
  return {30.0f * std::cos(a), 0.0f, 30.0f * std::sin(a)};
}

double seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

/// The same agents on a bare dtCrowd, moved the way a careful raw user would: slide the
/// corridor's end toward a near target, request a path otherwise.
class RawCrowd {
 public:
  RawCrowd(const NavMesh& mesh, const std::vector<Vec3>& starts) : mesh_(mesh) {
    crowd_ = dtAllocCrowd();
    // 512 agent slots must cover the largest crowd in main, 400: addAgent returns -1 when they run
    // out, and chase needs valid ids.
    crowd_->init(512, 2.0f, mesh.detourMesh());
    // Slot 0 is the one the agents read, because the zeroed p below leaves their
    // obstacleAvoidanceType at 0.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.horizTime = 1.0f;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = 8.0f;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    for (const Vec3& s : starts) ids_.push_back(crowd_->addAgent(&s.x, &p));
  }
  ~RawCrowd() { dtFreeCrowd(crowd_); }

  void chase(const Vec3& target) {
    dtPolyRef ref = 0;
    float nearest[3];
    mesh_.detourQuery()->findNearestPoly(&target.x, mesh_.queryExtents(), &mesh_.filter(), &ref, nearest);
    if (!ref) return;
    for (int id : ids_) {
      dtCrowdAgent* ag = crowd_->getEditableAgent(id);
      // Sliding is tried only on a complete path that ends less than 3 m from the new target, and
      // counts only if the end lands within 5 cm of it. A wall can stop the slide short; the agent
      // then falls through to a new request.
      if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
          dtVdist(nearest, ag->corridor.getTarget()) < 3.0f &&
          ag->corridor.moveTargetPosition(nearest, mesh_.detourQuery(), &mesh_.filter()) &&
          dtVdist2D(ag->corridor.getTarget(), nearest) < 0.05f) {
        // The crowd keeps its own record of the target beside the corridor; left at the old
        // values, a later replan would head for the old point.
        ag->targetRef = ag->corridor.getLastPoly();
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
      } else if (ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_VALID ||
                 ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        // Agents still waiting for a path do not get here: asking again each frame would restart
        // the search before it could finish.
        crowd_->requestMoveTarget(id, ref, nearest);
      }
    }
  }
  void update() { crowd_->update(kDt, nullptr); }

 private:
  const NavMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
  std::vector<int> ids_;
};

struct Comparison {
  double oursSeconds = 0.0;
  double rawSeconds = 0.0;
  long waitingTicks = 0;
  long waitingTicksSteady = 0;
};

Comparison compare(int n, const NavBuildInput& level) {
  Engine engine;
  auto& nav = engine.module<NavigationModule>();
  nav.rebuild(level);
  const NavMesh& mesh = *nav.mesh();

  std::vector<Vec3> starts;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> xs(-45.0f, -25.0f), zs(-45.0f, 45.0f);
  // Draws until n points have mesh near them. The seed is fixed, so the 25 starts of the smallest
  // run are also the first 25 of the larger ones.
  while (static_cast<int>(starts.size()) < n)
    if (auto hit = mesh.samplePosition({xs(rng), 0.0f, zs(rng)}, 0.5f)) starts.push_back(hit->position);

  std::vector<NavMeshAgent*> agents;
  for (const Vec3& s : starts) {
    GameObject* go = engine.world().create("Zombie");
    go->transform()->setPosition(s);
    agents.push_back(go->addComponent<NavMeshAgent>());
  }
  RawCrowd raw(mesh, starts);
  engine.step(kDt);  // gives the clock its frame time

  Comparison c;
  for (int f = 0; f < kWarmupFrames + kMeasuredFrames; ++f) {
    const Vec3 target = targetAt(f);
    const bool measured = f >= kWarmupFrames;
    auto t0 = std::chrono::steady_clock::now();
    for (NavMeshAgent* a : agents) a->setDestination(target);
    // Called directly instead of engine.step, so the time covers the destinations and the
    // navigation step, not a whole engine frame.
    nav.navigationStep();
    const double ours = seconds(t0);

    t0 = std::chrono::steady_clock::now();
    raw.chase(target);
    raw.update();
    const double bare = seconds(t0);

    const int waiting = nav.crowd()->waitingForPathCount();
    c.waitingTicks += waiting;
    if (measured) {
      c.oursSeconds += ours;
      c.rawSeconds += bare;
      c.waitingTicksSteady += waiting;
    }
  }
  return c;
}

void reportBuildTimes() {
  for (float tile : {32.0f, 0.0f}) {
    NavBuildInput level = levelGeometry(tile);
    auto r = NavMeshBuilder().build(level);
    std::printf("navmesh build 100x100 m, 300 obstacles, %s: %.1f ms, %zu tiles\n",
                tile > 0 ? "32 m tiles" : "single tile", r.milliseconds, r.data ? r.data->tiles.size() : 0u);
  }
}

void BM_OurAgents(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // One iteration is a whole compare, so its time includes the mesh build, the warm-up and the
    // raw crowd.
    Comparison c = compare(n, levelGeometry(32.0f));
    benchmark::DoNotOptimize(c);
  }
}

}  // namespace

namespace {
constexpr const char* kUsage =
    "usage: nav_bench [benchmark flags]\n"
    "  Navmesh build times, then our agents against raw dtCrowd for N = 25, 100, 400 and a full run.\n";
}  // namespace

int main(int argc, char** argv) {
  bench::answerHelp(argc, argv, kUsage);
  reportBuildTimes();
  const NavBuildInput level = levelGeometry(32.0f);
  for (int n : {25, 100, 400}) {
    const Comparison c = compare(n, level);
    const double oursUs = c.oursSeconds / kMeasuredFrames * 1e6;
    const double rawUs = c.rawSeconds / kMeasuredFrames * 1e6;
    std::printf("N=%d agents: ours %.1f us/frame (%.2f us/agent), raw dtCrowd %.1f us/frame (%.2f us/agent), ratio %.3f\n",
                n, oursUs, oursUs / n, rawUs, rawUs / n, oursUs / rawUs);
    if (n == 100) {
      // 100 agents over 720 frames make 72000 agent-ticks, so 720 waiting ticks print as 1.00%.
      // The steady share divides by 60000.
      const double all = static_cast<double>(c.waitingTicks) / (n * (kWarmupFrames + kMeasuredFrames));
      const double steady = static_cast<double>(c.waitingTicksSteady) / (n * kMeasuredFrames);
      std::printf("N=100 moving target: waiting for a path %.2f%% of agent-ticks (%.2f%% after the first %d frames)\n",
                  all * 100.0, steady * 100.0, kWarmupFrames);
    }
  }
  benchmark::RegisterBenchmark("BM_OurAgents/full_run", BM_OurAgents)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
