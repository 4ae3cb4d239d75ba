#pragma once
#include <filesystem>
#include <string_view>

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

  /// Appends {"time", "kind", "name"}; a file that cannot be written costs that event and one
  /// log line, never the game.
  static void append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name,
                     const Limits& limits);
  static void append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name) {
    append(dataDir, kind, name, Limits{});
  }
  /// The n-th rotated file (n from 1).
  static std::filesystem::path rotated(const std::filesystem::path& dataDir, int n);
  /// The local time as ISO-8601 with its UTC offset ("2024-05-01T12:30:05+02:00").
  static std::string localTimestamp();

 private:
  static void rotate(const std::filesystem::path& dataDir, int keepFiles);
};
