#pragma once

#include <filesystem>

namespace engine {

// Where the user's data lives when no --data-dir is given: $XDG_DATA_HOME/gunfront when that
// is an absolute path, else $HOME/.local/share/gunfront, else ./gunfront-data.
std::filesystem::path defaultDataDir();

} // namespace engine
