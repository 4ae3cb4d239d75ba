#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/render/Window.h"

namespace engine {
struct InputBindings;
}

namespace gunfront {

/// What differs between the desktop and the phone around the game: whether a window can be
/// opened, how it opens, the player's hand-edited settings, and where files go. One
/// implementation is built per platform (DesktopShell, AndroidShell).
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
};

/// The shell of the platform this build is for.
std::unique_ptr<PlatformShell> makePlatformShell();

}  // namespace gunfront
