#pragma once
// Checked reads of the per-level tables. Level numbers come from the store and tables from
// content, so a number outside its table is logged once and answered safely.
#include <string_view>
#include <vector>

namespace LevelTable {

/// The most coins a level's reward may give: far above any shipped table, far enough below the
/// int limit that rewards and their doubles add up without overflowing.
inline constexpr int kMostRewardCoins = 1'000'000;

/// Logs one line about an index outside a table of `size` entries.
void reportOutOfRange(std::string_view table, int index, size_t size);

/// The entry at `index`, or null (with one log line) when there is none.
template <class T>
const T* entry(const std::vector<T>& table, int index, std::string_view name) {
  if (index >= 0 && static_cast<size_t>(index) < table.size()) return &table[static_cast<size_t>(index)];
  reportOutOfRange(name, index, table.size());
  return nullptr;
}
template <class T>
T* entry(std::vector<T>& table, int index, std::string_view name) {
  return const_cast<T*>(entry(static_cast<const std::vector<T>&>(table), index, name));
}

/// The value at `index`, or `fallback` (with one log line) when there is none.
template <class T>
T valueOr(const std::vector<T>& table, int index, std::string_view name, T fallback) {
  const T* e = entry(table, index, name);
  return e ? *e : fallback;
}

/// A 1-based level number that names an entry of a table of `size` levels: a stored number
/// below 1 plays level 1, one beyond the table its last level (one log line either way).
int playable(int level, size_t size, std::string_view table);

}  // namespace LevelTable
