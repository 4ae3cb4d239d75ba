#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineModule.h"

namespace engine {

class Engine;

/// A moment on the wall clock: seconds since the Unix epoch in UTC, and the local offset from
/// UTC in force at that moment. Durations between moments use `utcSeconds` only, so a change of
/// offset (daylight saving, travel) neither adds nor removes time.
struct WallTime {
  int64_t utcSeconds = 0;
  int offsetSeconds = 0;

  friend bool operator==(const WallTime&, const WallTime&) = default;
};

/// Wall time as the game reads it: the system clock with its local offset, unless a test or a
/// command-line flag has pinned it. Every read of the date and time in gameplay goes through it.
class WallClock : public EngineModule {
 public:
  explicit WallClock(Engine& engine);

  WallTime now() const;
  /// Pins the clock to `time`; it stays there until moved or released.
  void set(WallTime time) { pinned_ = time; }
  /// Moves a pinned clock (the system clock is pinned at its current reading first).
  void advance(int64_t seconds);
  /// Back to the system clock.
  void release() { pinned_.reset(); }

  /// The system's reading with the local offset in force now.
  static WallTime systemNow();

 private:
  std::optional<WallTime> pinned_;
};

/// "2026-12-24T16:10:48+01:00": ISO 8601 in the moment's local time with its UTC offset.
std::string formatIso8601(WallTime time);
/// Reads ISO 8601 with an offset or "Z", and the older text form "M/D/YYYY h:mm:ss AM" (or with
/// a 24-hour clock) written without an offset, which is taken as local time at
/// `offsetForLocalTime`. Any other text, or a date that does not exist, gives nothing.
std::optional<WallTime> parseWallTime(std::string_view text, int offsetForLocalTime);

/// Facade over the current engine's wall clock.
namespace WallClockNow {
WallTime now();
}  // namespace WallClockNow

}  // namespace engine
