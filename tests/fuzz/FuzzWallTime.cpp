// Stored reward times, which anyone can edit, and the reward rules that read them. The first bytes
// set the clock (a moment in the years a stored time may name, a whole-minute offset); the rest is
// the stored text. A time that parses formats back to text naming the same instant; the elapsed
// time is never negative, a time in the future counts as no time passed and is kept as it is (so a
// clock moved back and forward again never shortens a wait), and the countdowns stay in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "front_end/RewardClock.h"
#include "front_end/SevenDayReward.h"
#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"
#include "platform/store/Prefs.h"

namespace {

constexpr int64_t kFirstMoment = -62135596800;  // 0001-01-01T00:00:00Z
constexpr int64_t kLastMoment = 253402300799;   // 9999-12-31T23:59:59Z
constexpr int kLargestOffsetMinutes = 18 * 60 + 59;
constexpr int64_t kRewardPeriod = SevenDayReward::kTimeBetweenRewards;

void require(bool holds) {
  if (!holds) std::abort();
}

engine::Engine& sharedEngine() {
  static engine::Engine engine;
  engine.log().setEnabled(false);
  return engine;
}

template <class Number>
Number take(const uint8_t*& data, size_t& size) {
  Number value{};
  const size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

// A day clear of either end, so that the clock's local date is one a stored time may name too.
engine::WallTime clockFrom(uint64_t moment, uint16_t offset) {
  const int64_t first = kFirstMoment + 86400, span = kLastMoment - 86400 - first + 1;
  const int offsetMinutes = static_cast<int>(offset % (2 * kLargestOffsetMinutes + 1)) - kLargestOffsetMinutes;
  return {first + static_cast<int64_t>(moment % static_cast<uint64_t>(span)), offsetMinutes * 60};
}

void formatsBackToTheSameInstant(const engine::WallTime& time, int localOffset) {
  const std::string text = engine::formatIso8601(time);
  const auto again = engine::parseWallTime(text, localOffset);
  require(again && *again == time);
}

void countdownsStayInRange(int64_t elapsed) {
  const int64_t left = RewardClock::remaining(kRewardPeriod, elapsed);
  require(left >= 0 && left <= kRewardPeriod);
  long long h = -1;
  int m = -1, s = -1, end = 0;
  const std::string text = RewardClock::hhmmss(left);
  require(std::sscanf(text.c_str(), "%lld:%2d:%2d%n", &h, &m, &s, &end) == 3 &&
          static_cast<size_t>(end) == text.size());
  require(h * 3600 + m * 60 + s == left && m < 60 && s < 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = sharedEngine();
  const auto moment = take<uint64_t>(data, size);
  const auto offset = take<uint16_t>(data, size);
  const engine::WallTime now = clockFrom(moment, offset);
  const std::string stored(reinterpret_cast<const char*>(data), size);

  const auto parsed = engine::parseWallTime(stored, now.offsetSeconds);
  if (parsed) {
    // A stored time names a civil date of years 1 to 9999 at an offset of at most 18:59.
    require(parsed->utcSeconds >= kFirstMoment - 86400 && parsed->utcSeconds <= kLastMoment + 86400);
    formatsBackToTheSameInstant(*parsed, now.offsetSeconds);
  }
  formatsBackToTheSameInstant(now, 0);

  engine.module<engine::WallClock>().set(now);
  engine::Prefs::deleteAll();
  engine::Prefs::setString("LastRewardTime", stored);
  const int64_t elapsed = RewardClock::secondsSince(GameKeys::LastRewardTime);
  require(elapsed >= 0);
  require(engine::Prefs::getString("LastRewardTime") == stored);
  if (parsed && parsed->utcSeconds > now.utcSeconds) require(elapsed == 0);
  else require(elapsed == (parsed ? now.utcSeconds - parsed->utcSeconds : 0));
  countdownsStayInRange(elapsed);
  return 0;
}
