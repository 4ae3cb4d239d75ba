#pragma once
#include <filesystem>
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformShell.h"

namespace engine {
class DataDirLock;
class Engine;
class InputRecording;
class Window;
}

namespace gunfront {

/// One run of the game: sets up the engine and its modules from the options, loads the
/// start-up scene (or the asked-for level) and runs frames until the run ends.
class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  /// Returns the process exit code: 0 on a clean run, 1 on a content or set-up error. Where
  /// the platform runs the frames itself (the browser), returns at once and reports the code
  /// through the shell when the run ends.
  int run();

 private:
  bool setUp();
  /// False (and says so) when another running game already uses the data folder.
  bool lockDataDir();
  /// --replay-input: reads the recording and takes the run's flags from it; false (and says
  /// why) when the file cannot be used or the command line disagrees with it.
  bool readReplay();
  /// --record-input and --replay-input; false (and says why) when the file cannot be used.
  bool setUpInputRecording();
  /// The time the frame about to run steps by: measured in a window, recorded in a replay.
  float frameTime(float measured);
  /// Keeps navmeshes and rendered sounds under `cacheDir` between runs.
  void useBuildCache(engine::Engine& e, const std::filesystem::path& cacheDir);
  void applyLevelSelection();
  bool shouldStop() const;
  /// Handles window and input events; false once the player closed the window.
  bool pumpEvents();
  /// Logs when the first picture (the splash) and the menu's first frame reach the screen.
  void reportFirstPictures();
  bool openWindow();
  /// Sleeps what is left of the frame under the configured frame cap.
  void capFrameRate(uint64_t frameStart) const;
  /// One frame; false when the run should end.
  bool runFrame();
  /// Shuts the engine down after the last frame; returns the exit code.
  int finish();
  void afterFrame();
  void followNetwork();
  void reportMissingScreenshot() const;
  /// F12: the frame just drawn goes to the screenshot folder, and a toast says where.
  void saveScreenshotFromKey();

  Options options_;
  /// The recording read by readReplay, until the engine's input takes it.
  std::unique_ptr<engine::InputRecording> replay_;
  std::filesystem::path contentDir_;
  std::filesystem::path dataDir_;
  /// Held for the whole run, so it outlives the store the engine writes.
  std::unique_ptr<engine::DataDirLock> dataDirLock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Window> window_;
  bool screenshotWritten_ = false;
  uint64_t networkCheckedAt_ = 0;
  std::unique_ptr<PlatformShell> shell_;
  bool fullscreenStored_ = false;  // the full-screen state the shell last heard of
  bool screenshotKeyPressed_ = false;
  std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
  bool firstFrameShown_ = false;
  bool menuShown_ = false;
  uint64_t lastFrameStart_ = 0;
};

/// The content folder: --content-dir, else next to the executable, else the installed one
/// (share/gunfront of the binary's prefix), else the source tree's.
std::filesystem::path findContentDir(const std::string& override);
/// Where the UI font ships: inside the content folder, as the content is found.
inline constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";
/// The UI font for `contentDir`: its own copy, else (a build tree) the one the build made.
std::filesystem::path findFontFile(const std::filesystem::path& contentDir);

}  // namespace gunfront
