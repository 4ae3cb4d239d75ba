#pragma once
#include <filesystem>
#include <string>

namespace gunfront {

/// Where F12 screenshots go: a "Gunfront" folder in the XDG pictures folder when there is one,
/// else "screenshots" in the player's data folder.
class ScreenshotFolder {
 public:
  /// Reads XDG_PICTURES_DIR from the environment or from user-dirs.dirs in the config folder.
  static std::filesystem::path find(const std::filesystem::path& dataDir);
  /// A file name in `folder` stamped with `stamp` ("20261224-154501") that no file has yet.
  static std::filesystem::path freshFile(const std::filesystem::path& folder, const std::string& stamp);
  /// The local time as a file-name stamp.
  static std::string nowStamp();
};

}  // namespace gunfront
