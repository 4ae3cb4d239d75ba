#include "app/ScreenshotFolder.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/core/RegularFile.h"

namespace gunfront {

namespace fs = std::filesystem;

namespace {
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path configHome() {
  const std::string xdg = env("XDG_CONFIG_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return xdg;
  return fs::path(env("HOME")) / ".config";
}

/// The pictures entry of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (absolute or
/// relative to $HOME, the only two forms the format allows).
fs::path picturesFromUserDirs() {
  const engine::FileRead read = engine::readRegularFile(configHome() / "user-dirs.dirs", engine::FileLimit::kDataFile);
  std::istringstream in(read.bytes.value_or(""));
  const std::string prefix = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (value.rfind("$HOME", 0) == 0) return fs::path(env("HOME")) / value.substr(std::min<size_t>(value.size(), 6));
    if (fs::path(value).is_absolute()) return value;
  }
  return {};
}
}  // namespace

fs::path ScreenshotFolder::find(const fs::path& dataDir) {
  fs::path pictures = env("XDG_PICTURES_DIR");
  if (pictures.empty() || !pictures.is_absolute()) pictures = picturesFromUserDirs();
  std::error_code ec;
  // A pictures folder that is not there is not made up: the data folder is certain to be ours.
  // The format's way of saying "no such folder" is to name the home folder itself.
  if (!pictures.empty() && fs::is_directory(pictures, ec) && !fs::equivalent(pictures, fs::path(env("HOME")), ec))
    return pictures / "Gunfront";
  return dataDir / "screenshots";
}

fs::path ScreenshotFolder::freshFile(const fs::path& folder, const std::string& stamp) {
  std::error_code ec;
  fs::path candidate = folder / ("gunfront-" + stamp + ".png");
  for (int n = 2; fs::exists(candidate, ec); ++n)
    candidate = folder / ("gunfront-" + stamp + "-" + std::to_string(n) + ".png");
  return candidate;
}

std::string ScreenshotFolder::nowStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace gunfront
