#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/render/Window.h"
#include "platform/store/PrefStore.h"

namespace engine {
struct InputBindings;
}

namespace gunfront {

/// What differs between the desktop, the phone and the browser around the game: whether a
/// window can be opened, how it opens, the player's hand-edited settings, where files go and
/// who runs the frames. One implementation is built per platform (DesktopShell, AndroidShell,
/// WebShell).
class PlatformShell {
 public:
  virtual ~PlatformShell() = default;
  /// The one-line reason a window cannot be opened, or empty.
  virtual std::string windowProblem() const = 0;
  /// How to open the window for these options (reads the platform's settings).
  virtual engine::WindowDesc windowDesc(const Options& options) = 0;
  /// Applies the player's key and look settings.
  virtual void configureInput(engine::InputBindings& bindings) const = 0;
  /// The player switched full screen; remembered for the next start where the platform can.
  virtual void fullscreenChanged(bool on) = 0;
  /// Where the player's data lives when --data-dir does not say.
  virtual std::filesystem::path defaultDataDir() const = 0;
  /// Why that folder cannot be used (no home on the desktop), or empty.
  virtual std::string defaultDataDirProblem() const { return {}; }
  /// Where F12 screenshots go.
  virtual std::filesystem::path screenshotFolder(const std::filesystem::path& dataDir) const = 0;
  /// Frames per second at most, 0 for no cap beyond vsync.
  virtual int frameCap() const = 0;
  /// A few words for the start-up log line about the window.
  virtual std::string settingsNote() const = 0;
  /// Whether the device can reach a network now (ads, double rewards, team deathmatch).
  virtual bool networkReachable() const = 0;
  /// The player's store as the game uses it; a platform whose files need a push after each
  /// write wraps it.
  virtual std::unique_ptr<engine::PrefStore> playerStore(std::unique_ptr<engine::PrefStore> store) { return store; }
  /// Runs `frame` until it returns false, then `finish`; returns finish's exit code. A
  /// platform whose frames are called by its host returns at once and reports the code itself.
  virtual int runFrames(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
  }
};

/// The shell of the platform this build is for.
std::unique_ptr<PlatformShell> makePlatformShell();

}  // namespace gunfront
