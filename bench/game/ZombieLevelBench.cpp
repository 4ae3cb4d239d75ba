// Frame cost of the most crowded zombie level: zombie level 20 in the shipped scene, headless,
// with the built-in player fighting its waves. Reports the median, 99th percentile and worst
// frame of the measured stretch (game frames of 1/60 s once the first wave is out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Rotwalk/WaveSpawner.h"
#include "autoplay/Autoplay.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

constexpr int kWarmUpFrames = 60 * 15;  // the wave delay and the first zombies coming out
constexpr int kMeasuredFrames = 60 * 60;
// The most crowded level must keep its 99th-percentile frame within this, headless.
constexpr double kP99BudgetMs = 2.0;

void ZombieLevel20Frame(benchmark::State& state) {
  engine::EngineConfig config;
  config.contentDir = GF_CONTENT_DIR;
  config.seed = 1;
  engine::Engine engine(config);
  engine.log().setEnabled(false);
  engine.application().dataDir = std::filesystem::temp_directory_path() / "gf_zombie_bench";
  std::string error;
  const std::optional<int> scene = LevelSelection::writeDirectStart("Zombie", "", 20, error);
  if (!scene) {
    state.SkipWithError(error.c_str());
    return;
  }
  autoplay::installAutoplay(engine);
  engine.scenes().loadNow(*scene);
  for (int i = 0; i < kWarmUpFrames; ++i) engine.step();

  std::vector<double> frameMs;
  frameMs.reserve(kMeasuredFrames);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.step();
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    frameMs.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  const auto worst = std::max_element(frameMs.begin(), frameMs.end());
  state.counters["worst_at_frame"] = static_cast<double>(worst - frameMs.begin());
  std::sort(frameMs.begin(), frameMs.end());
  const auto at = [&](double q) { return frameMs[static_cast<size_t>(q * static_cast<double>(frameMs.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  if (at(0.99) > kP99BudgetMs) {
    const std::string why = "zombie level 20: frame p99 " + std::to_string(at(0.99)) + " ms, over its 2 ms budget";
    state.SkipWithError(why.c_str());
  }
  state.counters["worst_ms"] = frameMs.back();
  const Rotwalk::WaveSpawner* spawner = Rotwalk::WaveSpawner::Instance.get();
  state.counters["wave"] = spawner ? spawner->_currentWave + 1 : 0;
}

BENCHMARK(ZombieLevel20Frame)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
