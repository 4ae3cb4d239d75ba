#pragma once

#include <filesystem>

namespace engine {

// Where the user's data lives when no --data-dir is given: $XDG_DATA_HOME/gunfront when that
// is an absolute path, else $HOME/.local/share/gunfront, else ./gunfront-data.
std::filesystem::path defaultDataDir();

// Where built navmeshes and rendered sounds are kept between runs. With a data folder chosen
// on the command line (tests, headless runs) it is <that folder>/cache, so such runs never
// write into the user's home; otherwise $XDG_CACHE_HOME/gunfront, else $HOME/.cache/gunfront,
// else ./gunfront-cache. Everything in it can be deleted at any time.
std::filesystem::path cacheDirFor(const std::filesystem::path& chosenDataDir);

} // namespace engine
