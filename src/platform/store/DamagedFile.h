#pragma once

#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

// Renames a damaged store file to "<file>.damaged-<local time>" (e.g. prefs.db.damaged-20261223T115800),
// adding "-2", "-3"... rather than replacing an earlier one. Its SQLite journal siblings
// (-journal, -wal, -shm) move with it so a fresh file at the old path cannot pick them up.
// Returns the new path of the file, or an empty path with ec set.
std::filesystem::path moveAsideDamaged(const std::filesystem::path& file, std::time_t when,
                                       std::error_code& ec);

} // namespace engine
