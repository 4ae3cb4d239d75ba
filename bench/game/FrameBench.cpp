// Frame times of campaign level 50 played headless by the built-in player, three runs per map:
// the median, p99 and worst frame of the level (after its first playable frame, to the result),
// the worst frame as a ratio to the median one (goal: at most 10, with kills happening) and the
// worst frame in which a soldier died. The machine's own hiccups land in "worst" too: compare
// the runs. Then the soldiers' brain: every soldier of the level awake at once (16 on level 50),
// the time of their senses, eyes and minds per frame as a share of the median frame (goal:
// under 5%), and the time of their animation (both animators and the aim; goal: at most 0.1 ms
// for 16). Brain and animation are ticked a second time by hand to be timed, so the fight runs a
// little faster than in play. The built-in player's own time is counted apart ("autoplay": its
// share of the level's frames, goal at most 5%); "game" is the frame without it.
#include "BenchGame.h"

#include "Skirmark/BaseScript.h"
#include "Skirmark/SoldierAnimation.h"
#include "Skirmark/SoldierSenses.h"
#include "Skirmark/TargetScript.h"
#include "autoplay/Autoplay.h"
#include "autoplay/AutoplayPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"

namespace {

constexpr const char* kUsage =
    "usage: frame_bench [LEVEL] [RUNS]\n"
    "  Plays campaign level LEVEL (default 50) of every map RUNS times (default 3) with the built-in\n"
    "  player, headless: frame median, p99, worst, the worst kill frame and the autoplay's share;\n"
    "  then the soldiers' brain cost with every soldier of the level awake.\n";

struct Run {
  std::vector<double> frames;  // ms of each level frame
  std::vector<double> game;    // the same frames without the built-in player's time
  double autoplayMs = 0.0;     // the built-in player's time over the level frames
  std::vector<double> killFrames;
  int kills = 0;
  bool result = false;  // the level ended (the watcher quits on its result)
};

Run play(const char* map, int level) {
  bench::ScratchDir data;
  auto e = bench::makeGame(data.path);
  Run run;
  int deathsSeen = 0;
  e->log().setEnabled(true);
  e->log().setSink([&](engine::LogLevel, const std::string& line) {
    if (line.find("-> Dead") != std::string::npos) ++deathsSeen;
  });
  bench::AutoplayedLevel played(*e, "Campaign", map, level, 600.0f, "frame_bench");
  while (!played.done()) {
    const int before = deathsSeen;
    const bench::AutoplayedLevel::Frame f = played.step();
    if (!f.play) continue;
    run.frames.push_back(f.ms);
    run.game.push_back(f.ms - f.autoplayMs);
    run.autoplayMs += f.autoplayMs;
    if (deathsSeen > before) run.killFrames.push_back(f.ms);
  }
  run.kills = deathsSeen;
  run.result = e->quitRequested();
  e->log().setSink({});
  return run;
}

struct BrainCost {
  size_t soldiers = 0;
  double frameMs = 0.0;
  double brainMs = 0.0;
  double animationMs = 0.0;
};

/// The level's soldiers, all woken.
std::vector<engine::GameObject*> wakeEverySoldier() {
  std::vector<engine::GameObject*> out;
  LevelsController* levels = LevelsController::Instance();
  Enemy* record = levels ? LevelTable::entry(levels->levelData, levels->currentLevel, "bench") : nullptr;
  if (!record) return out;
  for (const auto& soldier : record->totalEnemies) {
    if (!soldier) continue;
    soldier->setActive(true);
    out.push_back(soldier.get());
  }
  return out;
}

double timeBrains(const std::vector<engine::GameObject*>& soldiers) {
  const auto t0 = bench::Clock::now();
  for (engine::GameObject* s : soldiers) {
    if (!s || !s->activeInHierarchy()) continue;
    if (auto* senses = s->getComponent<Skirmark::SoldierSenses>()) senses->update();
    if (auto* eyes = s->getComponent<Skirmark::TargetScript>(); eyes && eyes->enabled()) eyes->update();
    if (auto* mind = s->getComponent<Skirmark::BaseScript>()) mind->update();
  }
  return bench::msBetween(t0, bench::Clock::now());
}

/// Both animators of every soldier and the driver that feeds them and aims the chest.
double timeAnimation(const std::vector<engine::GameObject*>& soldiers) {
  const float dt = engine::Time::deltaTime();
  const auto t0 = bench::Clock::now();
  for (engine::GameObject* s : soldiers) {
    if (!s || !s->activeInHierarchy()) continue;
    for (engine::Animator* a : s->getComponentsInChildren<engine::Animator>())
      if (a->enabled()) a->advance(dt);
    if (auto* driver = s->getComponent<Skirmark::SoldierAnimation>()) driver->lateUpdate();
  }
  return bench::msBetween(t0, bench::Clock::now());
}

BrainCost brainCost(const char* map, int level) {
  bench::ScratchDir data;
  auto e = bench::makeGame(data.path);
  e->log().setEnabled(false);
  bench::AutoplayedLevel played(*e, "Campaign", map, level, 600.0f, "frame_bench");
  while (!played.done() && !played.step().play) {
  }
  const std::vector<engine::GameObject*> soldiers = wakeEverySoldier();
  std::vector<double> frames, brains, animation;
  for (int i = 0; i < 20 * 60 && !e->quitRequested(); ++i) {
    const auto t0 = bench::Clock::now();
    e->step();
    frames.push_back(bench::msBetween(t0, bench::Clock::now()));
    brains.push_back(timeBrains(soldiers));
    animation.push_back(timeAnimation(soldiers));
  }
  return {soldiers.size(), bench::quantile(frames, 0.5), bench::quantile(brains, 0.5),
          bench::quantile(animation, 0.5)};
}

}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 2, kUsage);
  const int level = bench::wholeArg(argc, argv, 1, 50, 1, 1000, kUsage);
  const int runs = bench::wholeArg(argc, argv, 2, 3, 1, 100, kUsage);
  std::printf("%-12s %7s %6s %9s %9s %9s %12s %10s %9s %9s\n", "map", "frames", "kills", "median", "p99", "worst",
              "worst/median", "kill frame", "game", "autoplay");
  for (const char* map : bench::kCampaignMaps) {
    for (int i = 0; i < runs; ++i) {
      const Run r = play(map, level);
      const double median = bench::quantile(r.frames, 0.5);
      const double worst = bench::quantile(r.frames, 1.0);
      double total = 0.0;
      for (double ms : r.frames) total += ms;
      std::printf("%-12s %7zu %6d %7.3fms %7.3fms %7.3fms %12.1f %8.3fms %7.3fms %8.2f%%%s\n", map, r.frames.size(),
                  r.kills, median, bench::quantile(r.frames, 0.99), worst, worst / median,
                  bench::quantile(r.killFrames, 1.0), bench::quantile(r.game, 0.5),
                  total > 0.0 ? 100.0 * r.autoplayMs / total : 0.0, r.result ? "" : "  (no result)");
    }
  }
  std::printf("\n%-12s %8s %9s %9s %7s %10s\n", "map", "soldiers", "frame", "brain", "share", "animation");
  for (const char* map : bench::kCampaignMaps) {
    const BrainCost c = brainCost(map, level);
    std::printf("%-12s %8zu %7.3fms %7.3fms %6.2f%% %8.3fms\n", map, c.soldiers, c.frameMs, c.brainMs,
                c.frameMs > 0.0 ? 100.0 * c.brainMs / c.frameMs : 0.0, c.animationMs);
  }
  return 0;
}
