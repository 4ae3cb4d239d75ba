/*
 * Supplies the time of day and converts it to and from text. A moment is a UTC second count plus a
 * local offset, so parsing subtracts the offset and formatting adds it back. Both text readers
 * work through a Cursor from left to right, give up at the first mismatch, and check the calendar
 * date before any conversion. A pinned value, once set, takes the place of the system clock in
 * now().
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Engine.h"

namespace engine {

namespace {

using Days = std::chrono::sys_days;

// Counts the days since 1970 and then takes off the offset: 16:10:48 at +01:00 is stored as
// 15:10:48 UTC. The date must have passed validCivil. The 64-bit cast comes before the
// multiplication, since later dates exceed 32 bits.
int64_t utcFromCivil(int year, int month, int day, int hour, int minute, int second, int offsetSeconds) {
  const Days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                  std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<int64_t>(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second -
         offsetSeconds;
}

// The plain ranges go first, before the values are narrowed to calendar types; ok() then catches
// dates such as 30 February. Second 60 is let through as a leap second and rolls into the next
// minute.
bool validCivil(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) return false;
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  return ymd.ok();
}

/// A small reader over the text: fixed-width and free-width numbers and literal characters.
struct Cursor {
  std::string_view s;
  size_t i = 0;

  bool done() const { return i == s.size(); }
  // Moves on only when the character matches, so a failed try can be followed by another.
  bool lit(char c) {
    if (i < s.size() && s[i] == c) return ++i, true;
    return false;
  }
  /// Between `minDigits` and `maxDigits` decimal digits.
  bool number(int& out, size_t minDigits, size_t maxDigits) {
    size_t n = 0;
    out = 0;
    while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') out = out * 10 + (s[i++] - '0'), ++n;
    return n >= minDigits;
  }
  void skipFraction() {
    if (lit('.') || lit(','))
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
};

// A leap second on the last day of year 9999 lands in year 10000, which the stored form (four
// year digits) cannot write back: such a time is refused like any other out-of-range date.
std::optional<WallTime> withinStoredYears(WallTime t) {
  constexpr int64_t kLastLocalSecond = 253402300799;  // 9999-12-31T23:59:59 local
  if (t.utcSeconds + t.offsetSeconds > kLastLocalSecond) return {};
  return t;
}

std::optional<WallTime> parseIso(std::string_view text) {
  Cursor c{text};
  int y, mo, d, h, mi, sec;
  if (!(c.number(y, 4, 4) && c.lit('-') && c.number(mo, 2, 2) && c.lit('-') && c.number(d, 2, 2))) return {};
  if (!(c.lit('T') || c.lit(' '))) return {};
  if (!(c.number(h, 2, 2) && c.lit(':') && c.number(mi, 2, 2) && c.lit(':') && c.number(sec, 2, 2))) return {};
  c.skipFraction();
  int offset = 0;
  if (!c.lit('Z')) {
    const bool plus = c.lit('+');
    if (!plus && !c.lit('-')) return {};
    int oh, om;
    if (!c.number(oh, 2, 2)) return {};
    c.lit(':');  // both +01:00 and +0100 are ISO 8601
    if (!c.number(om, 2, 2)) return {};
    if (oh > 18 || om > 59) return {};
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    offset = (plus ? 1 : -1) * (oh * 3600 + om * 60);
  }
  if (!c.done() || !validCivil(y, mo, d, h, mi, sec)) return {};
  return withinStoredYears(WallTime{utcFromCivil(y, mo, d, h, mi, sec, offset), offset});
}

std::optional<WallTime> parseLocalText(std::string_view text, int offset) {
  Cursor c{text};
  int mo, d, y, h, mi, sec;
  if (!(c.number(mo, 1, 2) && c.lit('/') && c.number(d, 1, 2) && c.lit('/') && c.number(y, 4, 4) && c.lit(' ')))
    return {};
  if (!(c.number(h, 1, 2) && c.lit(':') && c.number(mi, 2, 2) && c.lit(':') && c.number(sec, 2, 2))) return {};
  if (c.lit(' ')) {
    const bool pm = c.lit('P');
    if (!pm && !c.lit('A')) return {};
    if (!c.lit('M') || h < 1 || h > 12) return {};
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    h = h % 12 + (pm ? 12 : 0);
  }
  if (!c.done() || !validCivil(y, mo, d, h, mi, sec)) return {};
  return withinStoredYears(WallTime{utcFromCivil(y, mo, d, h, mi, sec, offset), offset});
}

}  // namespace

WallClock::WallClock(Engine&) {}

WallTime WallClock::now() const { return pinned_ ? *pinned_ : systemNow(); }

void WallClock::advance(int64_t seconds) {
  // Starts from the pinned or system reading and keeps its offset; negative seconds move the clock
  // back.
  WallTime t = now();
  t.utcSeconds += seconds;
  pinned_ = t;
}

WallTime WallClock::systemNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  // tm_gmtoff is in seconds east of UTC and includes daylight saving.
  localtime_r(&t, &local);
  return WallTime{static_cast<int64_t>(t), static_cast<int>(local.tm_gmtoff)};
}

std::string formatIso8601(WallTime time) {
  const int64_t local = time.utcSeconds + time.offsetSeconds;
  // Rounds down for times before 1970 too: -1 gives day -1 and second 86399, which is 23:59:59 on
  // 1969-12-31. Plain division would give day 0 and a negative second.
  const int64_t dayNumber = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  const int64_t secondOfDay = local - dayNumber * 86400;
  const std::chrono::year_month_day ymd{Days{std::chrono::days{dayNumber}}};
  // The sign is printed separately, because an offset of -1800 has zero hours and would lose its
  // minus. Seconds within the offset are dropped.
  const int offsetMinutes = (time.offsetSeconds < 0 ? -time.offsetSeconds : time.offsetSeconds) / 60;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60), time.offsetSeconds < 0 ? '-' : '+', offsetMinutes / 60,
                offsetMinutes % 60);
  return text;
}

std::optional<WallTime> parseWallTime(std::string_view text, int offsetForLocalTime) {
  // No text fits both forms, as one starts with four digits and the other with at most two before
  // a '/'. The given offset is ignored for ISO text.
  if (auto iso = parseIso(text)) return iso;
  return parseLocalText(text, offsetForLocalTime);
}

namespace WallClockNow {
WallTime now() { return Engine::current().module<WallClock>().now(); }
}  // namespace WallClockNow

}  // namespace engine
