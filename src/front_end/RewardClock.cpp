/*
 * Turns stored reward times into elapsed seconds, remaining seconds and a countdown text, reading
 * the wall clock afresh on each call.
 */
#include "front_end/RewardClock.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace RewardClock {

std::string nowText() { return engine::formatIso8601(engine::WallClockNow::now()); }

std::optional<engine::WallTime> read(const GameKeys::StringKey& key) {
  if (!GameKeys::has(key.name)) return std::nullopt;
  const std::string text = GameKeys::get(key);
  auto time = engine::parseWallTime(text, engine::WallClockNow::now().offsetSeconds);
  // Empty text also counts as missing, but leaves no log line.
  if (!time && !text.empty()) engine::Log::info("reward time \"" + text + "\" in " + std::string(key.name) +
                                                " is not a date; counted as missing");
  return time;
}

int64_t secondsSince(const GameKeys::StringKey& key) {
  const engine::WallTime now = engine::WallClockNow::now();
  const auto stored = read(key);
  if (!stored) return 0;
  if (stored->utcSeconds > now.utcSeconds) {
    // Rewriting it as now would let the clock, moved forward again, skip the wait.
    static bool told = false;
    // The flag is shared by all keys, so one run logs this once even if several stored times lie
    // ahead.
    if (!told) engine::Log::info(std::string(key.name) + " lies in the future (clock moved back); the wait counts from it");
    told = true;
    return 0;
  }
  return now.utcSeconds - stored->utcSeconds;
}

// A negative `elapsed` counts as 0, so the wait never grows beyond `period`: 82740 after 60 gives
// 82680.
int64_t remaining(int64_t period, int64_t elapsed) { return elapsed >= period ? 0 : period - (elapsed < 0 ? 0 : elapsed); }

// Hours do not wrap at 24: 90000 seconds read "25:00:00".
std::string hhmmss(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace RewardClock
