// Frame times of campaign level 50 played headless by the built-in player, three runs per map:
// the median, p99 and worst frame of the level (after its first playable frame, to the result),
// the worst frame as a ratio to the median one (goal: at most 10, with kills happening) and the
// worst frame in which a soldier died. The machine's own hiccups land in "worst" too: compare
// the runs.
//   frame_bench [LEVEL] [RUNS]
#include "BenchGame.h"

#include "autoplay/Autoplay.h"

namespace {

struct Run {
  std::vector<double> frames;  // ms of each level frame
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
  autoplay::installAutoplay(*e);
  autoplay::installResultWatcher(*e, true, 600.0f);
  std::string error;
  const std::optional<int> scene = LevelSelection::writeDirectStart("Campaign", map, level, error);
  if (!scene) {
    std::fprintf(stderr, "frame_bench: %s\n", error.c_str());
    std::exit(2);
  }
  e->module<StartupRoute>().nextScene = *scene;
  e->scenes().loadNow(0);
  // The frame that switches scenes and the level's first frame are the load, measured by
  // load_bench and the "scene N loaded" line; play starts after them.
  int loadFramesLeft = 2;
  for (int i = 0; i < 600 * 60 && !e->quitRequested(); ++i) {
    const int before = deathsSeen;
    const auto t0 = bench::Clock::now();
    e->step();
    const double ms = bench::msBetween(t0, bench::Clock::now());
    if (loadFramesLeft > 0) {
      if (e->scenes().activeIndex() == *scene) --loadFramesLeft;
      continue;
    }
    run.frames.push_back(ms);

    if (deathsSeen > before) run.killFrames.push_back(ms);
  }
  run.kills = deathsSeen;
  run.result = e->quitRequested();
  e->log().setSink({});
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 50;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  std::printf("%-12s %7s %6s %9s %9s %9s %12s %10s\n", "map", "frames", "kills", "median", "p99", "worst",
              "worst/median", "kill frame");
  for (const char* map : bench::kCampaignMaps) {
    for (int i = 0; i < runs; ++i) {
      const Run r = play(map, level);
      const double median = bench::quantile(r.frames, 0.5);
      const double worst = bench::quantile(r.frames, 1.0);
      std::printf("%-12s %7zu %6d %7.3fms %7.3fms %7.3fms %12.1f %8.3fms%s\n", map, r.frames.size(), r.kills,
                  median, bench::quantile(r.frames, 0.99), worst, worst / median, bench::quantile(r.killFrames, 1.0),
                  r.result ? "" : "  (no result)");
    }
  }
  return 0;
}
