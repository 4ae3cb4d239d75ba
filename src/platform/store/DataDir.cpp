#include "platform/store/DataDir.h"

#include <cstdlib>

namespace engine {

namespace {

// The XDG base-directory rule: $<variable>/gunfront when that is an absolute path (a relative
// value is invalid and must be ignored), else $HOME/<homeRelative>/gunfront, else fallback.
std::filesystem::path xdgDir(const char* variable, const char* homeRelative, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "gunfront";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / homeRelative / "gunfront";
    return std::filesystem::path(".") / fallback;
}

} // namespace

std::filesystem::path defaultDataDir() { return xdgDir("XDG_DATA_HOME", ".local/share", "gunfront-data"); }

std::filesystem::path cacheDirFor(const std::filesystem::path& chosenDataDir) {
    if (!chosenDataDir.empty())
        return chosenDataDir / "cache";
    return xdgDir("XDG_CACHE_HOME", ".cache", "gunfront-cache");
}

} // namespace engine
