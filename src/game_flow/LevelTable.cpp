/*
 * Backs the checked table reads with their log line and turns a stored 1-based level number into
 * one the table can answer.
 */
#include "game_flow/LevelTable.h"

#include <string>

#include "platform/core/Log.h"

namespace LevelTable {

void reportOutOfRange(std::string_view table, int index, size_t size) {
  engine::Log::warning(std::string(table) + ": no entry " + std::to_string(index) + " in a table of " +
                       std::to_string(size) + "; using a safe fallback");
}

int playable(int level, size_t size, std::string_view table) {
  // An empty table has no level to move to, so the number goes back unchanged and unlogged.
  if (size == 0 || (level >= 1 && static_cast<size_t>(level) <= size)) return level;
  const int chosen = level < 1 ? 1 : static_cast<int>(size);
  engine::Log::warning(std::string(table) + ": stored level " + std::to_string(level) + " is outside its " +
                       std::to_string(size) + " levels; playing level " + std::to_string(chosen));
  return chosen;
}

}  // namespace LevelTable
