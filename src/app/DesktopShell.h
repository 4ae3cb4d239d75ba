#pragma once
#include <optional>

#include "app/DesktopConfig.h"
#include "app/PlatformShell.h"

namespace gunfront {

/// The Linux desktop: X11 or Wayland, the settings file in the XDG config folder, player data
/// in the XDG data folder, screenshots in the pictures folder.
class DesktopShell : public PlatformShell {
 public:
  std::string windowProblem() const override;
  engine::WindowDesc windowDesc(const Options& options) override;
  void configureInput(engine::InputBindings& bindings) const override;
  void fullscreenChanged(bool on) override;
  std::filesystem::path defaultDataDir() const override;
  std::string defaultDataDirProblem() const override;
  std::filesystem::path screenshotFolder(const std::filesystem::path& dataDir) const override;
  int frameCap() const override { return config_ ? config_->settings().frameCap : 0; }
  std::string settingsNote() const override;
  bool networkReachable() const override;

 private:
  std::optional<DesktopConfig> config_;
};

}  // namespace gunfront
