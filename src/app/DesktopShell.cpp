#include "platform/services/NetworkReachability.h"
#include "app/DesktopShell.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "app/ScreenshotFolder.h"
#include "platform/core/Log.h"
#include "platform/store/DataDir.h"

namespace gunfront {

namespace {
bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

std::unique_ptr<PlatformShell> makePlatformShell() { return std::make_unique<DesktopShell>(); }

std::string DesktopShell::windowProblem() const {
  // Without a display SDL quietly falls back to an invisible off-screen window; a player would
  // wait for a window that never comes. A driver the user picked by name is taken as meant.
  const std::string problem =
      "no display was found; run with --headless to play without a window (e.g. --headless --autoplay)";
  if (envSet("SDL_VIDEODRIVER")) return {};
  if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) return problem;
  // Probing for Wayland where there is none prints its own complaint; X alone is asked then.
  if (!envSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Captured mouse look reads the device's own counts: no pointer acceleration, no warping.
  SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
  SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SYSTEM_SCALE, "0");
  // Left initialised for the window: connecting twice in a row can fail on a busy X server.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return problem;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool real = driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
  return real ? std::string() : problem;
}

engine::WindowDesc DesktopShell::windowDesc(const Options& options) {
  config_ = DesktopConfig::load(DesktopConfig::defaultPath(),
                                [](const std::string& line) { engine::Log::warning("settings: " + line); });
  const DesktopSettings& settings = config_->settings();
  // The command line wins over the settings file.
  engine::WindowDesc desc;
  desc.title = "Gunfront";
  desc.fullscreen = options.fullscreen || settings.fullscreen;
  desc.display = settings.display;
  desc.vsync = settings.vsync;
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    desc.width = options.windowWidth;
    desc.height = options.windowHeight;
  } else if (settings.width > 0 && settings.height > 0) {
    desc.width = settings.width;
    desc.height = settings.height;
  } else {
    desc.fitDisplay = true;
  }
  return desc;
}

void DesktopShell::configureInput(engine::InputBindings& bindings) const {
  if (config_) config_->applyTo(bindings);
}

void DesktopShell::fullscreenChanged(bool on) {
  if (!config_) return;
  config_->rememberFullscreen(on);
  engine::Log::info(std::string("full screen ") + (on ? "on" : "off") + ", remembered in " + config_->path().string());
}

bool DesktopShell::networkReachable() const { return engine::NetworkReachability::anyNetworkUp(); }

std::filesystem::path DesktopShell::defaultDataDir() const { return engine::defaultDataDir(); }
std::string DesktopShell::defaultDataDirProblem() const { return engine::defaultDataDirProblem(); }

std::filesystem::path DesktopShell::screenshotFolder(const std::filesystem::path& dataDir) const {
  return ScreenshotFolder::find(dataDir);
}

std::string DesktopShell::settingsNote() const { return config_ ? "settings in " + config_->path().string() : ""; }

}  // namespace gunfront
