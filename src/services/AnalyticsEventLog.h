#pragma once
#include <filesystem>
#include <string_view>

/// The desktop stand-in for the analytics service: one JSON object per line in
/// `<data-dir>/events.jsonl`, appended and flushed per event.
class AnalyticsEventLog {
 public:
  static constexpr const char* kFileName = "events.jsonl";

  /// Appends {"time", "kind", "name"}; a file that cannot be written costs that event and one
  /// log line, never the game.
  static void append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name);
  /// The local time as ISO-8601 with its UTC offset ("2024-05-01T12:30:05+02:00").
  static std::string localTimestamp();
};
