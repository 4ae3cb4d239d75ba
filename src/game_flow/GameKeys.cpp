/*
 * Gives typed access to the preference store and repairs damaged numbers on the way out. Reads
 * bring a number into its key's range, while set passes its value on unchanged, so callers should
 * read through get rather than straight from the store. The warnings about repaired values share
 * one set of key names, which is emptied through RunStatics.
 */
#include "game_flow/GameKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/store/Prefs.h"

namespace GameKeys {

using engine::Prefs::getFloat;
using engine::Prefs::getInt;
using engine::Prefs::getString;
using engine::Prefs::hasKey;

namespace {
// One line per key and run: a damaged value is read many times a frame.
std::set<std::string, std::less<>> reported;
// The variable exists so that the clearing function is registered during static initialization.
const bool kReportedEachRun = engine::RunStatics::add([] { reported.clear(); });

void reportReset(std::string_view name, const std::string& stored, const std::string& used) {
  if (!reported.emplace(name).second) return;
  engine::Log::warning("prefs: stored '" + std::string(name) + "' " + stored + " is out of its range; using " + used);
}
}  // namespace

int get(const IntKey& key) {
  const int stored = getInt(key.name, key.absent);
  const int value = std::clamp(stored, key.lowest, key.highest);
  if (value != stored) reportReset(key.name, std::to_string(stored), std::to_string(value));
  return value;
}

float get(const FloatKey& key) {
  const float stored = getFloat(key.name, key.absent);
  // Clamping a NaN would return the NaN, so finiteness is tested first. For TouchSens a stored 50
  // reads as 10, while NaN or infinity reads as the absent value 2.
  const float value = std::isfinite(stored) ? std::clamp(stored, key.lowest, key.highest) : key.absent;
  if (!(value == stored)) reportReset(key.name, std::to_string(stored), std::to_string(value));
  return value;
}
std::string get(const StringKey& key) { return getString(key.name, key.absent); }

void set(const IntKey& key, int value) { engine::Prefs::setInt(key.name, value); }
void set(const FloatKey& key, float value) { engine::Prefs::setFloat(key.name, value); }
void set(const StringKey& key, std::string_view value) { engine::Prefs::setString(key.name, value); }

// The sum is formed in 64 bits: Cash at 2147483000 plus 1000 becomes 2147483647, and 50 minus 80
// becomes 0.
int add(const IntKey& key, int delta) {
  // Stored values are outside input: a balance near the int limit saturates instead of wrapping.
  const int value = static_cast<int>(std::clamp<int64_t>(int64_t{get(key)} + delta, key.lowest, key.highest));
  set(key, value);
  return value;
}

namespace {
template <class K>
bool ensureKey(const K& key) {
  // Presence alone decides, so a stored value outside the range is left as it is.
  if (hasKey(key.name)) return false;
  set(key, key.initial);
  return true;
}
}  // namespace

bool ensure(const IntKey& key) { return ensureKey(key); }
bool ensure(const FloatKey& key) { return ensureKey(key); }
bool ensure(const StringKey& key) { return ensureKey(key); }
bool has(std::string_view name) { return hasKey(name); }

bool isSet(const FlagKey& key) { return hasKey(key.name); }
void setFlag(const FlagKey& key) { engine::Prefs::setString(key.name, key.marker); }

std::string composed(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

}  // namespace GameKeys
