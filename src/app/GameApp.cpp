#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "game_flow/LevelSelection.h"
#include "autoplay/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/nav/NavigationModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "platform/store/DataDir.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqlitePrefStore.h"

namespace gunfront {

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

void fail(const std::string& reason) { std::fprintf(stderr, "gunfront: error: %s\n", reason.c_str()); }

fs::path executableDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}
}  // namespace

fs::path findContentDir(const std::string& override) {
  if (!override.empty()) return override;
  const fs::path besideExe = executableDir() / "content";
  if (fs::exists(besideExe / "project.json")) return besideExe;
  return GF_CONTENT_DIR;
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}
GameApp::~GameApp() = default;

bool GameApp::setUp() {
  const auto started = Clock::now();
  contentDir_ = findContentDir(options_.contentDir);
  if (!fs::exists(contentDir_ / "project.json")) {
    fail("no game content at " + contentDir_.string() + " (project.json missing); use --content-dir");
    return false;
  }
  dataDir_ = options_.dataDir.empty() ? engine::defaultDataDir() : fs::path(options_.dataDir);

  engine::EngineConfig config;
  config.contentDir = contentDir_;
  config.seed = options_.seed;
  config.headless = options_.headless;
  try {
    engine_ = std::make_unique<engine::Engine>(config);
  } catch (const engine::ContentError& e) {
    fail(e.what());
    return false;
  }
  engine::Engine& e = *engine_;
  if (options_.quiet) e.log().setEnabled(false);
  e.application().dataDir = dataDir_;
  useBuildCache(e, engine::cacheDirFor(options_.dataDir.empty() ? fs::path() : dataDir_));
  engine::Prefs::install(std::make_unique<engine::SqlitePrefStore>(
      dataDir_, [](const std::string& line) { engine::Log::warning(line); }));

  if (!options_.headless) {
    engine::WindowDesc desc;
    desc.title = "Gunfront";
    std::string error;
    window_ = engine::Window::create(desc, &error);
    if (!window_) {
      fail(error + " (use --headless where there is no display)");
      return false;
    }
    e.module<engine::RenderModule>().attachWindow(window_.get());
    engine::InputModule& input = e.module<engine::InputModule>();
    input.openGamepads();
    input.setMouseEmulatesTouch(options_.touch);
  }

  if (options_.autoplay) autoplay::installAutoplay(e);
  if (options_.exitOnResult || options_.maxSeconds)
    autoplay::installResultWatcher(e, options_.exitOnResult, options_.maxSeconds, options_.nextLevels);

  try {
    applyLevelSelection();
  } catch (const engine::ContentError& err) {
    fail(err.what());
    return false;
  }
  const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  engine::Log::info("start-up " + std::to_string(static_cast<int>(ms)) + " ms");
  return true;
}

void GameApp::useBuildCache(engine::Engine& e, const fs::path& cacheDir) {
  // Made now rather than by the first agent, so that a level's navmesh is part of its load.
  e.module<engine::NavigationModule>().setCacheDirectory(cacheDir / "navmesh");
  e.application().cacheDir = cacheDir;
}

void GameApp::applyLevelSelection() {
  // --mode writes the selection as the menu would; the start-up scene then goes to that level.
  if (!options_.mode.empty()) {
    std::string error;
    const std::optional<int> scene =
        LevelSelection::writeDirectStart(options_.mode, options_.map, options_.level.value_or(1), error);
    if (!scene) throw engine::ContentError("--mode/--map/--level: " + error);
    engine_->module<StartupRoute>().nextScene = *scene;
  }
  engine_->scenes().loadNow(0);
}

bool GameApp::shouldStop() const {
  const engine::Clock& clock = engine_->clock();
  if (engine_->quitRequested()) return true;
  if (options_.frames && clock.frameCount() >= *options_.frames) return true;
  if (options_.seconds && clock.unscaledTime() + 1e-4f >= *options_.seconds) return true;
  return false;
}

bool GameApp::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (!window_->handleEvent(event)) engine_->module<engine::InputModule>().handleEvent(event);
  }
  return !window_->closeRequested();
}

void GameApp::afterFrame() {
  const bool lastFrame = options_.frames && engine_->clock().frameCount() >= *options_.frames;
  if (!options_.screenshot.empty() && lastFrame && !screenshotWritten_) {
    engine::RenderModule& render = engine_->module<engine::RenderModule>();
    const engine::RenderStats stats = render.stats();
    engine::Log::info("frame " + std::to_string(engine_->clock().frameCount()) + ": " +
                      std::to_string(stats.drawCalls) + " draw calls, " + std::to_string(stats.instances) +
                      " instances, " + std::to_string(stats.cameras) + " cameras");
    screenshotWritten_ = render.writeScreenshot(options_.screenshot);
  }
  if (window_) engine_->module<engine::RenderModule>().present();
}

int GameApp::run() {
  if (!setUp()) return 1;
  uint64_t last = SDL_GetPerformanceCounter();
  while (!shouldStop()) {
    if (window_) {
      if (!pumpEvents()) break;
      const uint64_t now = SDL_GetPerformanceCounter();
      const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      last = now;
      // A screenshot run steps at the fixed frame time so that frame N is the same every time.
      engine_->step(options_.screenshot.empty() ? dt : engine_->config().fixedFrameTime);
    } else {
      engine_->step();
    }
    afterFrame();
  }
  engine_->shutdown();
  if (window_) engine_->module<engine::RenderModule>().attachWindow(nullptr);
  int code = autoplay::runExitCode(*engine_);
  if (!options_.screenshot.empty() && !screenshotWritten_) {
    fail("no screenshot was written to " + options_.screenshot + " (it needs a window and --frames)");
    code = 1;
  }
  return code;
}

}  // namespace gunfront
