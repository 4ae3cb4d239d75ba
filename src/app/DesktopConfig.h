#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
struct InputBindings;
}

namespace gunfront {

/// What the player can set by hand for the desktop: the window and the keys.
struct DesktopSettings {
  bool fullscreen = false;
  int width = 0;  // 0 × 0: fit the display
  int height = 0;
  int display = 0;
  bool vsync = true;
  int frameCap = 0;  // frames per second at most; 0: no cap beyond vsync
  float mouseSensitivity = 0.03f;  // look axis units per pixel
  bool lookSmoothing = false;      // ease the view towards the mouse instead of following it
  float padLookSpeed = 40.0f;     // look axis units per second with the right stick fully over
  /// Keys named in the file per action ("jump" → {"Space"}); actions left out keep the defaults.
  std::vector<std::pair<std::string, std::vector<std::string>>> keys;
};

/// The desktop settings file: commented TOML in the XDG config folder, written with the
/// defaults and their explanations on the first windowed start. A damaged file or a bad value
/// is reported in one line and the default used; the file itself is then left as it is.
class DesktopConfig {
 public:
  using Warn = std::function<void(const std::string&)>;

  /// $XDG_CONFIG_HOME/gunfront/gunfront.toml, else ~/.config/gunfront/gunfront.toml.
  static std::filesystem::path defaultPath();
  /// Reads `path`, first writing the commented defaults there when it does not exist.
  static DesktopConfig load(const std::filesystem::path& path, const Warn& warn);
  /// The text of a fresh file.
  static std::string defaultText();

  const DesktopSettings& settings() const { return settings_; }
  const std::filesystem::path& path() const { return path_; }
  /// Stores the full-screen choice in the file so that the next start keeps it; the rest of the
  /// file stays as the player wrote it.
  void rememberFullscreen(bool on);
  /// Puts the file's keys, mouse sensitivity and pad look speed into `bindings`; unknown key names are reported
  /// and that action keeps its default keys.
  void applyTo(engine::InputBindings& bindings) const;

 private:
  std::filesystem::path path_;
  DesktopSettings settings_;
  bool readable_ = false;
  Warn warn_;
};

}  // namespace gunfront
