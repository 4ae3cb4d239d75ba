// The physics step of a level with four soldiers fighting and 14 dead ones lying about,
// against the same level with no dead ones, in one run. Prints the cost of each and the ratio (goal: at most 1.2).
// Then the same level with no soldier and with 16 standing awake (goal: at most 1.5 times).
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
    "  (goal: ratio at most 1.2), and with none against 16 awake (goal: at most 1.5).\n"
    "  STEPS=<n> in the environment sets the steps timed (default 500).\n";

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

// The "NukeArea" level with no mode chosen, and `awake` living soldiers (four: a campaign batch).
void levelOf(engine::Engine& e, int awake = 4) {
  e.scenes().loadNow(3);
  if (TeamDeathManager* match = TeamDeathManager::Instance()) engine::destroy(match->gameObject());
  if (awake > 0) soldiers(e, awake, 10.0f);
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

struct StepCost {
  double micros = 0.0;  // median of five rounds
};

// One physics step, over `steps` steps of the module alone.
StepCost stepCost(engine::Engine& e, int steps) {
  engine::PhysicsModule& physics = e.module<engine::PhysicsModule>();
  std::vector<double> samples;
  StepCost out;
  for (int round = 0; round < 5; ++round) {
    const auto t0 = Clock::now();
    for (int i = 0; i < steps; ++i) physics.fixedStep();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / steps);
  }
  std::sort(samples.begin(), samples.end());
  out.micros = samples[samples.size() / 2];
  return out;
}

void printStep(const char* what, const StepCost& c) {
  std::printf("physics step, %-16s %8.2f us\n", what, c.micros);
}

void printRatio(const char* what, const StepCost& a, const StepCost& b, const char* goal) {
  std::printf("ratio %-24s %8.2f  (goal %s)\n", what, a.micros / b.micros, goal);
}

}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  engine::EngineConfig config;
  config.contentDir = GF_CONTENT_DIR;
  const int steps = getenv("STEPS") ? std::max(1, atoi(getenv("STEPS"))) : 500;
  auto levelStep = [&](int awake) {
    engine::Engine e(config);
    e.log().setEnabled(false);
    levelOf(e, awake);
    return stepCost(e, steps);
  };
  StepCost none, corpses;
  Limbs limbs;
  none = levelStep(4);
  {
    engine::Engine e(config);
    e.log().setEnabled(false);
    levelOf(e);
    const Soldiers dead = killSoldiers(e, kCorpses);
    e.runSeconds(10.0f);  // they fall and settle
    limbs = limbsOf(dead);
    corpses = stepCost(e, steps);
  }
  const StepCost empty = levelStep(0);
  const StepCost sixteen = levelStep(16);
  printStep("4 soldiers:", none);
  printStep("and 14 corpses:", corpses);
  std::printf("  (%d corpses, %d of %d limbs still simulated)\n", limbs.corpses, limbs.moving, limbs.lying);
  printRatio("corpses / none:", corpses, none, "<= 1.2");
  printStep("no soldier:", empty);
  printStep("16 awake:", sixteen);
  printRatio("16 awake / none:", sixteen, empty, "<= 1.5");
  return 0;
}
