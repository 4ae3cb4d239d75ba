#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game_flow/GameKeys.h"
#include "platform/core/WallClock.h"

/// The reward calendars' view of the wall clock. Stored times are outside input: they are
/// written as ISO 8601 with the UTC offset, the older offset-less text form is read as well, and
/// text that reads as neither counts as missing. Elapsed time is measured in UTC, so a change of
/// the local offset (daylight saving) neither grants nor withholds a reward.
namespace RewardClock {

/// Now, in the stored form.
std::string nowText();
/// The stored time, or nothing when the key is missing or does not read as a time.
std::optional<engine::WallTime> read(const GameKeys::StringKey& key);
/// Seconds from the stored time to now, never negative. A stored time in the future (the clock
/// was moved back) is kept: the wait runs until the clock has passed it, so moving the clock back
/// and forward again never shortens a wait. A missing time counts as now and is not stored.
int64_t secondsSince(const GameKeys::StringKey& key);
/// What is left of `period` after `elapsed`, never below 0.
int64_t remaining(int64_t period, int64_t elapsed);
/// Whole hours, minutes and seconds, each at least two digits: "22:58:07".
std::string hhmmss(int64_t seconds);

}  // namespace RewardClock
