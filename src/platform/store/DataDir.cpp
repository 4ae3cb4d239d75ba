#include "platform/store/DataDir.h"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// $HOME, else (a service or a stripped environment) the user's home in the password database;
// empty when neither names one.
std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    struct passwd entry{};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        std::filesystem::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

bool xdgSet(const char* variable) {
    const char* xdg = std::getenv(variable);
    return xdg && std::filesystem::path(xdg).is_absolute();
}

// The XDG base-directory rule: $<variable>/gunfront when that is an absolute path (a relative
// value is invalid and must be ignored), else <home>/<homeRelative>/gunfront; empty without a
// home.
std::filesystem::path xdgDir(const char* variable, const char* homeRelative) {
    if (xdgSet(variable))
        return std::filesystem::path(std::getenv(variable)) / "gunfront";
    const std::filesystem::path home = homeDir();
    return home.empty() ? home : home / homeRelative / "gunfront";
}

} // namespace

std::filesystem::path defaultDataDir() { return xdgDir("XDG_DATA_HOME", ".local/share"); }

std::string defaultDataDirProblem() {
    if (xdgSet("XDG_DATA_HOME"))
        return {};
    const std::filesystem::path home = homeDir();
    if (home.empty())
        return "there is no home folder for the player's data (HOME is not set)";
    std::error_code ec;
    // Made by the system with the account, never by a game (which might run as root).
    if (!std::filesystem::is_directory(home, ec))
        return "the home folder " + home.string() + " does not exist";
    return {};
}

std::filesystem::path cacheDirFor(const std::filesystem::path& chosenDataDir) {
    if (!chosenDataDir.empty())
        return chosenDataDir / "cache";
    return xdgDir("XDG_CACHE_HOME", ".cache");
}

} // namespace engine
