// The physics step of a level with four soldiers fighting and 14 dead ones lying about,
// against the same level with no dead ones, in one run. Prints the cost of each and the ratio (goal: at most 1.2).
// No mode is chosen, so nobody counts the dead: the team deathmatch's manager would clear them
// away after a few seconds and send replacements, and a campaign would wake the next batch.
#include "BenchArgs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <cstdlib>

#include "Skirmark/HealthScript.h"
#include "game_flow/TeamDeathManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCorpses = 14;
constexpr const char* kUsage =
    "usage: corpse_bench\n"
    "  The physics step of NukeArea with four soldiers standing, with and without 14 settled corpses\n"
    "  (goal: ratio at most 1.2). STEPS=<n> in the environment sets the steps timed (default 500).\n";

using Soldiers = std::vector<engine::Ref<Skirmark::HealthScript>>;

// Soldiers standing in rows on the open ground in front of the player's spawn point.
Soldiers soldiers(engine::Engine& e, int count, float rowZ) {
  const engine::GameObject* tmpl = e.assets().templateRoot("templates/soldiers/soldier_A.json");
  Soldiers out;
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 at{static_cast<float>(i % 7) * 3.0f - 9.0f, 0.0f, rowZ + static_cast<float>(i / 7) * 4.0f};
    engine::GameObject* s = engine::instantiate(tmpl, at, engine::Quat(1, 0, 0, 0));
    s->setActive(true);
    out.push_back(s->getComponent<Skirmark::HealthScript>());
  }
  e.runFrames(2);
  return out;
}

// The "NukeArea" level with no mode chosen, and the four living soldiers of a campaign batch.
void levelOf(engine::Engine& e) {
  e.scenes().loadNow(3);
  if (TeamDeathManager* match = TeamDeathManager::Instance()) engine::destroy(match->gameObject());
  soldiers(e, 4, 10.0f);
  e.runSeconds(1.0f);
}

Soldiers killSoldiers(engine::Engine& e, int count) {
  Soldiers out = soldiers(e, count, -44.0f);
  for (const auto& h : out)
    if (h) h->Damage(10000.0f);
  return out;
}

struct Limbs {
  int lying = 0;
  int moving = 0;  // still simulated: neither asleep nor frozen
  int corpses = 0;
};

Limbs limbsOf(const Soldiers& dead) {
  Limbs out;
  for (const auto& h : dead) {
    if (!h) continue;
    ++out.corpses;
    out.lying += static_cast<int>(h->rigidbodies.size());
    for (const auto& body : h->rigidbodies) out.moving += body && body->enabled() && !body->isSleeping();
  }
  return out;
}

// Mean microseconds of one physics step, over `steps` steps of the module alone.
double stepMicros(engine::Engine& e, int steps) {
  engine::PhysicsModule& physics = e.module<engine::PhysicsModule>();
  std::vector<double> samples;
  for (int round = 0; round < 5; ++round) {
    const auto t0 = Clock::now();
    for (int i = 0; i < steps; ++i) physics.fixedStep();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / steps);
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  engine::EngineConfig config;
  config.contentDir = GF_CONTENT_DIR;
  double none = 0, corpses = 0;
  Limbs limbs;
  {
    engine::Engine e(config);
    e.log().setEnabled(false);
    levelOf(e);
    none = stepMicros(e, 500);
  }
  {
    engine::Engine e(config);
    e.log().setEnabled(false);
    levelOf(e);
    const Soldiers dead = killSoldiers(e, kCorpses);
    e.runSeconds(10.0f);  // they fall and settle
    limbs = limbsOf(dead);
    corpses = stepMicros(e, getenv("STEPS") ? atoi(getenv("STEPS")) : 500);
  }
  std::printf("physics step, no corpses:  %8.2f us\n", none);
  std::printf("physics step, %d corpses:  %8.2f us  (%d of %d limbs still simulated)\n", limbs.corpses, corpses,
              limbs.moving, limbs.lying);
  std::printf("ratio corpses / none:      %8.2f  (goal <= 1.2)\n", corpses / none);
  return 0;
}
