#include "platform/store/DataDir.h"

#include <cstdlib>

namespace engine {

std::filesystem::path defaultDataDir() {
    // The XDG rules say a relative value is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "gunfront";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "gunfront";
    return std::filesystem::path(".") / "gunfront-data";
}

} // namespace engine
