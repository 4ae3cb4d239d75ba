/*
 * Takes a run from its options to an exit code. run first calls setUp, which builds everything in
 * a fixed order: the replay, the shell, the content and data folders, the folder lock, the engine,
 * the window, the input recording, the autoplay hooks and last the first scene. The shell then
 * gets two callbacks, runFrame for each frame and finish for the end. A set-up step that fails
 * prints one line and returns false, which run turns into exit code 1. window_ stays null in a
 * headless run, and the frame code branches on that.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "app/RecordedRun.h"
#include "app/ScreenshotFolder.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/TrainingGround.h"
#include "autoplay/Autoplay.h"
#include "autoplay/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputRecording.h"
#include "platform/nav/NavigationModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"
#include "platform/store/DataDir.h"
#include "platform/store/Prefs.h"
#include "platform/store/DataDirLock.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/ui/Toast.h"
#include "platform/core/WallClock.h"

namespace gunfront {

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// Writes straight to stderr, so it works before the engine and its log exist and also under the
// quiet option. It does not end the run; the caller returns false or sets the exit code.
void fail(const std::string& reason) { std::fprintf(stderr, "gunfront: error: %s\n", reason.c_str()); }

// An unreadable link gives an empty path, so the folders built from it become relative to the
// working directory.
fs::path executableDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}
}  // namespace

// The error_code overload makes an unreadable folder count as one without content instead of
// throwing.
static bool hasProjectFile(const fs::path& contentDir) {
  std::error_code ec;
  return fs::exists(contentDir / "project.json", ec);
}

// An override is returned unchecked and never falls through to the other places; setUp tests the
// result for project.json and reports the path it got.
fs::path findContentDir(const std::string& override) {
  if (!override.empty()) return override;
  const fs::path besideExe = executableDir() / "content";
  if (hasProjectFile(besideExe)) return besideExe;
#ifdef GF_INSTALLED_CONTENT
  // Folds ".." in the text alone, without touching the disk: /usr/bin/../share/x becomes
  // /usr/share/x, which reads better in the log and in errors.
  const fs::path installed = (executableDir() / GF_INSTALLED_CONTENT).lexically_normal();
  if (hasProjectFile(installed)) return installed;
#endif
  return GF_CONTENT_DIR;
}

fs::path findFontFile(const fs::path& contentDir) {
  const fs::path shipped = contentDir / kFontFile;
  std::error_code ec;
  if (fs::exists(shipped, ec)) return shipped;
  // The source tree's content has no font of its own: the build copies it from its package.
  if (fs::equivalent(contentDir, GF_CONTENT_DIR, ec)) return GF_FONT_PATH;
  // Returned even when the file is not there; openWindow finds that out when it loads the font and
  // stops the start.
  return shipped;
}

// SQLite refuses paths of 512 bytes and more (its -journal and -wal files included); a longer
// folder would leave the store in memory while every other file is written.
std::string dataDirPathProblem(const fs::path& dataDir) {
  // The suffix "/prefs.db-journal" takes 17 of the 511 bytes, which leaves 494 for the folder. A
  // folder of 495 gives 512 and is refused, and the message then names 495 and 494.
  constexpr std::size_t kLongestStorePath = 511;
  std::error_code ec;
  // A relative folder is measured with the working directory in front, since that counts towards
  // the length too. If it cannot be resolved, the path is measured as given.
  const fs::path absolute = fs::absolute(dataDir, ec);
  const std::size_t longest = ((ec ? dataDir : absolute) / "prefs.db-journal").string().size();
  if (longest <= kLongestStorePath) return {};
  return "the data folder's path is " + std::to_string(longest - std::strlen("/prefs.db-journal")) +
         " characters long; the preference store allows at most " +
         std::to_string(kLongestStorePath - std::strlen("/prefs.db-journal")) + " (pass a shorter --data-dir)";
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}
// Defined here because the header only forward-declares the engine types, and unique_ptr needs the
// complete types to delete them.
GameApp::~GameApp() = default;

bool GameApp::lockDataDir() {
  // Kept in a member because the lock has to last beyond this call, for the whole run.
  dataDirLock_ = std::make_unique<engine::DataDirLock>(dataDir_);
  switch (dataDirLock_->state()) {
    case engine::DataDirLock::State::Held:
    case engine::DataDirLock::State::Unwritable:
      return true;
    case engine::DataDirLock::State::InUse:
      fail("the data folder " + dataDir_.string() +
           " is in use by another running game; close that one first, or pass another --data-dir");
      return false;
    case engine::DataDirLock::State::Unlockable:
      break;
  }
  // Unlocked, a second game on the folder would write over this one's progress.
  fail("the data folder cannot be locked (" + dataDirLock_->reason() +
       "); mend or remove that file, or pass another --data-dir");
  return false;
}

// Has to come first in setUp: adopting the recording changes options_, and the later steps read
// their folders, seed and modes from there.
bool GameApp::readReplay() {
  if (options_.replayInput.empty()) return true;
  std::string error;
  replay_ = engine::InputRecording::replay(options_.replayInput, error);
  // Dropping the recording when its flags do not fit lets one check below report both kinds of
  // failure, with the reason in the same string.
  if (replay_ && !RecordedRun::adopt(replay_->run(), options_, error)) replay_.reset();
  if (!replay_) {
    fail("--replay-input: " + error);
    return false;
  }
  // The run ends where the recorded one did, however that one was ended (a closed window too).
  if (replay_->endFrame() && !options_.frames) options_.frames = static_cast<int>(*replay_->endFrame());
  return true;
}

bool GameApp::setUpInputRecording() {
  engine::InputModule& input = engine_->module<engine::InputModule>();
  // replay_ is null after this move, so later code asks the input module for the recording
  // instead.
  if (replay_) input.useRecording(std::move(replay_));
  if (options_.recordInput.empty()) return true;
  std::string error;
  auto recording = engine::InputRecording::record(
      options_.recordInput, RecordedRun::flagsOf(options_, engine::formatIso8601(engine::WallClock::systemNow())),
      error);
  if (!recording) {
    fail("--record-input: " + error);
    return false;
  }
  input.useRecording(std::move(recording));
  return true;
}

// Without a recording the measured time passes through. A replay ignores it and takes the time
// stored for the frame. While recording, only times that differ from the fixed step are written,
// and the replay call passes that same fixed step along.
float GameApp::frameTime(float measured) {
  engine::InputRecording* recording = engine_->module<engine::InputModule>().recording();
  if (!recording) return measured;
  // Read before the step, in recording and replay alike, so both use the same number for the same
  // frame.
  const int64_t frame = engine_->clock().frameCount();
  if (recording->replaying()) return recording->frameTime(frame, engine_->config().fixedFrameTime);
  if (measured != engine_->config().fixedFrameTime) recording->writeFrameTime(frame, measured);
  return measured;
}

bool GameApp::setUp() {
  const auto started = Clock::now();
  if (!readReplay()) return false;
  shell_ = makePlatformShell();
  // Asked before the folder is locked or the engine built, so a missing display ends the start
  // early.
  if (!options_.headless) {
    if (const std::string problem = shell_->windowProblem(); !problem.empty()) {
      fail(problem);
      return false;
    }
  }
  contentDir_ = findContentDir(options_.contentDir);
  if (!hasProjectFile(contentDir_)) {
    fail("no game content at " + contentDir_.string() + " (project.json missing); use --content-dir");
    return false;
  }
  if (options_.dataDir.empty()) {
    if (const std::string problem = shell_->defaultDataDirProblem(); !problem.empty()) {
      fail(problem + "; set HOME to an existing folder or pass --data-dir");
      return false;
    }
  }
  dataDir_ = options_.dataDir.empty() ? shell_->defaultDataDir() : fs::path(options_.dataDir);
  if (const std::string problem = dataDirPathProblem(dataDir_); !problem.empty()) {
    fail(problem);
    return false;
  }
  // Must come before the preference store is opened on the same folder further down.
  if (!lockDataDir()) return false;

  engine::EngineConfig config;
  config.contentDir = contentDir_;
  config.fontFile = findFontFile(contentDir_);
  // A run without a given seed gets 1, not a random one.
  config.seed = options_.seed.value_or(1);
  config.headless = options_.headless;
  // Set for recording and replaying alike, so that both runs load in the same way.
  config.loadsInStep = !options_.recordInput.empty() || !options_.replayInput.empty();
  try {
    engine_ = std::make_unique<engine::Engine>(config);
  } catch (const engine::ContentError& e) {
    fail(e.what());
    return false;
  }
  engine::Engine& e = *engine_;
  if (options_.quiet) e.log().setEnabled(false);
  engine::Log::info("content from " + contentDir_.string());
  e.application().dataDir = dataDir_;
  e.application().unattended = options_.headless;
  // A player's plain start runs quiet after the splash; any developer's flag keeps the log.
  e.application().keepDeveloperLog = options_.headless || options_.autoplay || !options_.inputScript.empty() ||
                                     options_.frames.has_value() || options_.seconds.has_value() ||
                                     !options_.mode.empty() || !options_.sceneFile.empty();
  // The folder is passed on only when it came from the command line; an empty path stands for the
  // default one.
  useBuildCache(e, engine::cacheDirFor(options_.dataDir.empty() ? fs::path() : dataDir_));
  engine::Prefs::install(shell_->playerStore(std::make_unique<engine::SqlitePrefStore>(
      dataDir_, [](const std::string& line) { engine::Log::warning(line); })));

  // The window comes after the engine because it is attached to the render module and sets up the
  // input module.
  if (!options_.headless) {
    if (!openWindow()) return false;
  }

  if (!options_.wallClock.empty())
    if (auto pinned = engine::parseWallTime(options_.wallClock, 0)) e.module<engine::WallClock>().set(*pinned);
  if (!setUpInputRecording()) return false;
  // When no profile is found for the name, the default profile is used and the start goes on.
  if (options_.autoplay) autoplay::installAutoplay(e, autoplay::skillNamed(options_.autoplaySkill).value_or(autoplay::SkillProfile{}));
  if (options_.stateHash) autoplay::installStateHash(e, *options_.stateHash);
  if (!options_.inputScript.empty()) {
    std::vector<autoplay::ScriptLine> lines;
    std::string error;
    if (!autoplay::loadInputScript(options_.inputScript, lines, error)) {
      fail(error);
      return false;
    }
    autoplay::installInputScript(e, options_.inputScript, std::move(lines));
  }
  if (options_.exitOnResult || options_.maxSeconds)
    autoplay::installResultWatcher(e, options_.exitOnResult, options_.maxSeconds, options_.nextLevels);

  // Last, so that the recording, autoplay and script hooks are already in place when the first
  // scene loads. A bad level choice arrives here as a ContentError as well.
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

bool GameApp::openWindow() {
  std::string error;
  // On the desktop, windowDesc also loads the settings file, so it must run before configureInput,
  // which does nothing without those settings.
  window_ = engine::Window::create(shell_->windowDesc(options_), &error);
  if (!window_) {
    fail(error + " (use --headless where there is no display)");
    return false;
  }
  // The starting state is the baseline for pumpEvents. Without it, a full screen asked for on the
  // command line would look like a change by the player and be stored in the settings.
  fullscreenStored_ = window_->fullscreen();
  const glm::ivec2 size = window_->windowSize();
  engine::Log::info("window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                    (fullscreenStored_ ? ", full screen" : "") + ", " + shell_->settingsNote());
  engine::RenderModule& render = engine_->module<engine::RenderModule>();
  render.attachWindow(window_.get());
  // Menus without text cannot be played: a font that is missing or damaged stops the start.
  if (std::string error; !render.loadFont(&error)) {
    fail("no usable UI font: " + error + " (it ships with the content as " + std::string(kFontFile) +
         "); reinstall the game or use --content-dir");
    return false;
  }
  engine::InputModule& input = engine_->module<engine::InputModule>();
  shell_->configureInput(input.bindings());
  input.openGamepads();
  input.setMouseEmulatesTouch(options_.touch);
  return true;
}

void GameApp::useBuildCache(engine::Engine& e, const fs::path& cacheDir) {
  // Made now rather than by the first agent, so that a level's navmesh is part of its load.
  e.module<engine::NavigationModule>().setCacheDirectory(cacheDir / "navmesh");
  e.application().cacheDir = cacheDir;
}

// Chooses the first scene in two steps: a mode only sets the route that the start-up scene
// follows, while a scene file is loaded directly and skips the start-up scene.
void GameApp::applyLevelSelection() {
  // --mode writes the selection as the menu would; the start-up scene then goes to that level.
  if (options_.mode == TrainingGround::kMode) {
    engine_->module<StartupRoute>().nextScene = TrainingGround::writeDirectStart();
  } else if (!options_.mode.empty()) {
    std::string error;
    const std::optional<int> scene =
        LevelSelection::writeDirectStart(options_.mode, options_.map, options_.level.value_or(1), error);
    // Thrown rather than printed, so that setUp reports it the same way as broken content.
    if (!scene) throw engine::ContentError("--mode/--map/--level: " + error);
    engine_->module<StartupRoute>().nextScene = *scene;
  }
  // A test range or other designer scene, kept out of the menu.
  if (!options_.sceneFile.empty()) {
    engine_->scenes().loadFile(options_.sceneFile);
    return;
  }
  engine_->scenes().loadNow(0);
}

// Asked before each step: with a limit of 60 frames, the step that brings the count to 60 still
// runs and the next call ends the run.
bool GameApp::shouldStop() const {
  const engine::Clock& clock = engine_->clock();
  if (engine_->quitRequested()) return true;
  if (!engine_->scenes().lastError().empty()) return true;  // broken content: its line is logged already
  if (options_.frames && clock.frameCount() >= *options_.frames) return true;
  // The small margin absorbs rounding in the summed frame times: at a limit of 10 s, 9.99995
  // counts as reached instead of costing one more frame.
  if (options_.seconds && clock.unscaledTime() + 1e-4f >= *options_.seconds) return true;
  return false;
}

bool GameApp::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    // Only noted here; afterFrame takes the picture once the next frame is drawn. Ignoring key
    // repeat gives one picture however long the key is held.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12) screenshotKeyPressed_ = true;
    // The window sees each event first, and input gets only those it did not handle.
    if (!window_->handleEvent(event)) engine_->module<engine::InputModule>().handleEvent(event);
  }
  // Compared after the queue is empty, so the shell hears of the net change once, and two toggles
  // in one batch cause no write.
  if (window_->fullscreen() != fullscreenStored_) {
    fullscreenStored_ = window_->fullscreen();
    shell_->fullscreenChanged(fullscreenStored_);
  }
  return !window_->closeRequested();
}

void GameApp::afterFrame() {
  // The same test as in shouldStop, so the frame captured is the last one that runs.
  const bool lastFrame = options_.frames && engine_->clock().frameCount() >= *options_.frames;
  if (!options_.screenshot.empty() && lastFrame && !screenshotWritten_) {
    engine::RenderModule& render = engine_->module<engine::RenderModule>();
    const engine::RenderStats stats = render.stats();
    engine::Log::info("frame " + std::to_string(engine_->clock().frameCount()) + ": " +
                      std::to_string(stats.drawCalls) + " draw calls (+" +
                      std::to_string(stats.shadowDrawCalls) + " shadow), " + std::to_string(stats.instances) +
                      " instances, " + std::to_string(stats.cameras) + " cameras");
    // A failed write leaves the flag false, which finish turns into exit code 1.
    screenshotWritten_ = render.writeScreenshot(options_.screenshot);
  }
  // Like the capture above, this comes before present, while the frame just drawn is still the
  // current one.
  if (screenshotKeyPressed_) saveScreenshotFromKey();
  if (window_) {
    followNetwork();
    engine_->module<engine::RenderModule>().present();
    reportFirstPictures();
  }
}

void GameApp::reportFirstPictures() {
  auto at = [&] {
    // Counted from the construction of GameApp, so the figure includes the whole set-up.
    return std::to_string(static_cast<int>(std::chrono::duration<double, std::milli>(Clock::now() - launched_).count()));
  };
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    engine::Log::info("first frame shown at " + at() + " ms");
  }
  if (!menuShown_ && engine_->scenes().activeIndex() == 1) {
    menuShown_ = true;
    engine::Log::info("menu shown at " + at() + " ms");
  }
}

// A player's window follows the machine's network; headless runs stay online, so that a run
// plays the same wherever it runs.
void GameApp::followNetwork() {
  constexpr uint64_t kEveryMs = 3000;
  const uint64_t now = SDL_GetTicks64();
  // Zero means not checked yet, so the first frame checks at once. After a check at 5000 ms, calls
  // up to 7999 return here and the one at 8000 checks again.
  if (networkCheckedAt_ != 0 && now - networkCheckedAt_ < kEveryMs) return;
  networkCheckedAt_ = now;
  // A reference into the application's own flag, so the assignment at the end is what the rest of
  // the game sees.
  bool& reachable = engine_->application().internetReachable;
  const bool up = shell_->networkReachable();
  if (up != reachable) engine::Log::info(up ? "network: online" : "network: offline");
  reachable = up;
}

void GameApp::saveScreenshotFromKey() {
  // Cleared before the attempt, so a failed save is not tried again on every frame.
  screenshotKeyPressed_ = false;
  const fs::path folder = shell_->screenshotFolder(dataDir_);
  std::error_code ec;
  // The error is not looked at: if the folder is missing, the write below fails and the toast
  // tells the player.
  fs::create_directories(folder, ec);
  const fs::path file = ScreenshotFolder::freshFile(folder, ScreenshotFolder::nowStamp());
  if (!engine_->module<engine::RenderModule>().writeScreenshot(file.string())) {
    engine::Toast::show("The screenshot could not be saved in " + folder.string());
    return;
  }
  engine::Log::info("screenshot " + file.string());
  std::string shown = file.string();
  // rfind from position 0 is a starts-with test: with HOME at /home/me, /home/me/Pictures/a.png is
  // shown as ~/Pictures/a.png.
  if (const char* home = std::getenv("HOME"); home && *home && shown.rfind(home, 0) == 0)
    shown = "~" + shown.substr(std::string(home).size());
  engine::Toast::show("Screenshot saved: " + shown, 3.0f);
}

void GameApp::reportMissingScreenshot() const {
  const int64_t reached = engine_->clock().frameCount();
  if (options_.frames && reached < *options_.frames)
    fail("the run ended at frame " + std::to_string(reached) + ", before frame " + std::to_string(*options_.frames) +
         ": no screenshot was written to " + options_.screenshot);
  else
    fail("the screenshot could not be written to " + options_.screenshot);
}

// At a cap of 60 a frame has 16.67 ms; if 10 ms have passed, 6.67 are left and the cast makes that
// a 6 ms sleep. A cap of 0 or a screenshot run never sleeps.
void GameApp::capFrameRate(uint64_t frameStart) const {
  const int cap = shell_ ? shell_->frameCap() : 0;
  if (cap <= 0 || !options_.screenshot.empty()) return;
  const double elapsed =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double left = 1.0 / cap - elapsed;
  if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

bool GameApp::runFrame() {
  if (shouldStop()) return false;
  if (window_) {
    if (!pumpEvents()) return false;
    // Sleeps before the time is read, so the wait is part of dt and game time keeps pace with real
    // time.
    capFrameRate(lastFrameStart_);
    const uint64_t now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(now - lastFrameStart_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastFrameStart_ = now;
    // A screenshot run steps at the fixed frame time so that frame N is the same every time.
    engine_->step(frameTime(options_.screenshot.empty() ? dt : engine_->config().fixedFrameTime));
  } else {
    // Headless frames take the fixed step and run without waiting for real time.
    engine_->step(frameTime(engine_->config().fixedFrameTime));
  }
  afterFrame();
  return true;
}

int GameApp::finish() {
  // Logged before shutdown, while the final game state still exists.
  autoplay::logFinalStateHash(*engine_);
  engine_->shutdown();
  // Members are destroyed in reverse order, window_ before engine_, so the render module must let
  // go of its raw pointer first.
  if (window_) engine_->module<engine::RenderModule>().attachWindow(nullptr);
  // Broken content outranks the autoplay result, and a missing screenshot below overrides both
  // with 1.
  int code = engine_->scenes().lastError().empty() ? autoplay::runExitCode(*engine_) : 1;
  if (!options_.screenshot.empty() && !screenshotWritten_) {
    reportMissingScreenshot();
    code = 1;
  }
  return code;
}

int GameApp::run() {
  if (!setUp()) return 1;
  // Started after set-up, so that loading time does not end up in the first frame's dt.
  lastFrameStart_ = SDL_GetPerformanceCounter();
  // Both callbacks hold this, so where the shell returns before the frames have run, the GameApp
  // must outlive the call.
  return shell_->runFrames([this] { return runFrame(); }, [this] { return finish(); });
}

}  // namespace gunfront
