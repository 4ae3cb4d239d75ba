#pragma once
#include <filesystem>
#include <string_view>

#include "platform/core/RepeatedWarning.h"

/// The desktop stand-in for the analytics service: one JSON object per line in
/// `<data-dir>/events.jsonl`, appended and flushed per event. Bounded: a file that has reached
/// `maxBytes` becomes events.1.jsonl (the older ones move up, the oldest beyond `keepFiles` goes).
class AnalyticsEventLog {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  struct Limits {
    long long maxBytes = 256 * 1024;
    int keepFiles = 2;
  };

  /// Appends {"time", "kind", "name"} (the time from the game's wall clock); a file that cannot
  /// be written costs that event and one log line (one per cause with `saveWarning`), never the
  /// game. Anything but a regular file at the path is left alone.
  static void append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name,
                     const Limits& limits, engine::RepeatedWarning* saveWarning = nullptr);
  static void append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name) {
    append(dataDir, kind, name, Limits{});
  }
  /// The n-th rotated file (n from 1).
  static std::filesystem::path rotated(const std::filesystem::path& dataDir, int n);

 private:
  static void rotate(const std::filesystem::path& dataDir, int keepFiles);
};
