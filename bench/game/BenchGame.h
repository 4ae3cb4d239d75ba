#pragma once
// A headless game for the benchmarks, set up as the game binary sets itself up for a run
// with --headless --data-dir: the SQLite store and the build cache under a scratch folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchArgs.h"
#include "autoplay/Autoplay.h"
#include "autoplay/AutoplayPlayer.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationModule.h"
#include "platform/store/DataDir.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqlitePrefStore.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

/// A scratch folder, removed at exit of scope.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    char tmpl[] = "/tmp/gunfront-bench.XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline std::unique_ptr<engine::Engine> makeGame(const std::filesystem::path& dataDir) {
  engine::EngineConfig config;
  config.contentDir = GF_CONTENT_DIR;
  config.headless = true;
  auto e = std::make_unique<engine::Engine>(config);
  e->log().setEnabled(false);
  e->application().dataDir = dataDir;
  e->application().cacheDir = engine::cacheDirFor(dataDir);
  e->module<engine::NavigationModule>().setCacheDirectory(e->application().cacheDir / "navmesh");
  engine::Prefs::install(std::make_unique<engine::SqlitePrefStore>(dataDir, [](const std::string&) {}));
  return e;
}

/// A level played by the built-in player from the start-up scene, as `--mode` starts it, to its
/// result. The frame that switches scenes and the level's first frame are the load (load_bench
/// and the "scene N loaded" line measure it); `step` says whether a frame was one of play.
class AutoplayedLevel {
 public:
  struct Frame {
    bool play = false;
    double ms = 0.0;          // the whole frame
    double autoplayMs = 0.0;  // the built-in player's own part of it
  };

  AutoplayedLevel(engine::Engine& e, const char* mode, const char* map, int level, float giveUpSeconds,
                  const char* benchName)
      : e_(e), frameBudget_(static_cast<int>(giveUpSeconds * 60.0f)) {
    autoplay::installAutoplay(e);
    autoplay::installResultWatcher(e, true, giveUpSeconds);
    player_ = e.world().findObjectOfType<autoplay::AutoplayPlayer>();
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart(mode, map, level, error);
    if (!scene) {
      std::fprintf(stderr, "%s: %s\n", benchName, error.c_str());
      std::exit(2);
    }
    scene_ = *scene;
    e.module<StartupRoute>().nextScene = scene_;
    e.scenes().loadNow(0);
  }

  bool done() const { return e_.quitRequested() || framesRun_ >= frameBudget_; }

  Frame step() {
    Frame f;
    const double busyBefore = player_->busySeconds();
    const auto t0 = Clock::now();
    e_.step();
    f.ms = msBetween(t0, Clock::now());
    f.autoplayMs = (player_->busySeconds() - busyBefore) * 1000.0;
    ++framesRun_;
    if (loadFramesLeft_ > 0) {
      if (e_.scenes().activeIndex() == scene_) --loadFramesLeft_;
      return f;
    }
    f.play = true;
    return f;
  }

 private:
  engine::Engine& e_;
  const autoplay::AutoplayPlayer* player_ = nullptr;
  int scene_ = 0;
  int loadFramesLeft_ = 2;
  int framesRun_ = 0;
  int frameBudget_;
};

/// The value at fraction q (0..1) of sorted samples.
inline double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

inline const char* const kCampaignMaps[] = {"NukeArea", "OctaneGhost", "CityArea"};

}  // namespace bench
