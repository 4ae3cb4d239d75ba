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

/// The value at fraction q (0..1) of sorted samples.
inline double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

inline const char* const kCampaignMaps[] = {"NukeArea", "OctaneGhost", "CityArea"};

}  // namespace bench
