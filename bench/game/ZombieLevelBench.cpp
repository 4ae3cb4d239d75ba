// Frame cost of the most crowded zombie level: zombie level 20 in the shipped scene, headless,
// played to its result by the built-in player, every wave of it. Per wave and for the whole
// level: frames, median, p99 and worst frame, and the game's frame without the built-in
// player's time; then the player's share of all frames (goal: at most 5%).
#include "BenchGame.h"

#include "Rotwalk/WaveSpawner.h"
#include "autoplay/ResultWatcher.h"

namespace {

constexpr const char* kUsage =
    "usage: zombie_level_bench [LEVEL] [RUNS]\n"
    "  Plays zombie level LEVEL (default 20) RUNS times (default 1) with the built-in player,\n"
    "  headless, to its result: per wave and overall median, p99, worst frame, the frame without\n"
    "  the built-in player (\"game\") and the player's share of the time.\n";

constexpr float kGiveUpSeconds = 900.0f;
// The most crowded level keeps its 99th-percentile frame within this, headless.
constexpr double kP99GoalMs = 2.0;

struct Frames {
  std::vector<double> all;   // ms of each frame
  std::vector<double> game;  // the same without the built-in player
  double autoplayMs = 0.0;
};

struct Run {
  std::vector<Frames> waves;  // by wave, from the first
  Frames level;
  bool won = false;
  std::string result;
};

void add(Frames& f, double ms, double autoplayMs) {
  f.all.push_back(ms);
  f.game.push_back(ms - autoplayMs);
  f.autoplayMs += autoplayMs;
}

Run play(int level) {
  bench::ScratchDir data;
  auto e = bench::makeGame(data.path);
  Run run;
  bench::AutoplayedLevel played(*e, "Zombie", "", level, kGiveUpSeconds, "zombie_level_bench");
  while (!played.done()) {
    const bench::AutoplayedLevel::Frame f = played.step();
    if (!f.play) continue;
    const double ms = f.ms, autoplayMs = f.autoplayMs;
    const Rotwalk::WaveSpawner* spawner = Rotwalk::WaveSpawner::Instance.get();
    const size_t wave = spawner ? static_cast<size_t>(std::max(0, spawner->_currentWave)) : 0;
    if (run.waves.size() <= wave) run.waves.resize(wave + 1);
    add(run.waves[wave], ms, autoplayMs);
    add(run.level, ms, autoplayMs);
  }
  run.result = e->module<autoplay::RunOutcome>().line;
  run.won = run.result.find("victory") != std::string::npos;
  return run;
}

double shareOfAutoplay(const Frames& f) {
  double total = 0.0;
  for (double ms : f.all) total += ms;
  return total > 0.0 ? 100.0 * f.autoplayMs / total : 0.0;
}

void printRow(const std::string& name, const Frames& f) {
  std::printf("%-8s %7zu %7.3fms %7.3fms %7.3fms %7.3fms %7.3fms %8.2f%%\n", name.c_str(), f.all.size(),
              bench::quantile(f.all, 0.5), bench::quantile(f.all, 0.99), bench::quantile(f.all, 1.0),
              bench::quantile(f.game, 0.5), bench::quantile(f.game, 0.99), shareOfAutoplay(f));
}

}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 2, kUsage);
  const int level = bench::wholeArg(argc, argv, 1, 20, 1, 1000, kUsage);
  const int runs = bench::wholeArg(argc, argv, 2, 1, 1, 100, kUsage);
  bool overBudget = false;
  for (int r = 0; r < runs; ++r) {
    const Run run = play(level);
    std::printf("zombie level %d, run %d: %s\n", level, r + 1, run.result.empty() ? "no result" : run.result.c_str());
    std::printf("%-8s %7s %9s %9s %9s %9s %9s %9s\n", "wave", "frames", "median", "p99", "worst", "game", "game p99",
                "autoplay");
    for (size_t w = 0; w < run.waves.size(); ++w)
      if (!run.waves[w].all.empty()) printRow(std::to_string(w + 1), run.waves[w]);
    printRow("level", run.level);
    std::printf("autoplay share of the level's frames: %.2f%% (goal <= 5%%)%s\n", shareOfAutoplay(run.level),
                run.won ? "" : "  (not won)");
    const double p99 = bench::quantile(run.level.all, 0.99);
    std::printf("level frame p99: %.3f ms (goal <= %.1f ms)%s\n\n", p99, kP99GoalMs, p99 <= kP99GoalMs ? "" : "  OVER");
    overBudget |= p99 > kP99GoalMs;
  }
  return overBudget ? 1 : 0;
}
