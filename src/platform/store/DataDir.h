#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the user's data lives when no --data-dir is given: $XDG_DATA_HOME/gunfront when that
// is an absolute path, else <home>/.local/share/gunfront, the home being $HOME or, unset, the
// user's entry in the password database; empty without either.
std::filesystem::path defaultDataDir();
// Why defaultDataDir() cannot be used (no home, or a home folder that does not exist), or empty.
std::string defaultDataDirProblem();

// Where built navmeshes and rendered sounds are kept between runs. With a data folder chosen
// on the command line (tests, headless runs) it is <that folder>/cache, so such runs never
// write into the user's home; otherwise $XDG_CACHE_HOME/gunfront, else <home>/.cache/gunfront,
// else empty (kept in memory). Everything in it can be deleted at any time.
std::filesystem::path cacheDirFor(const std::filesystem::path& chosenDataDir);

} // namespace engine
