/*
 * Appends analytics events to a local file as JSON lines and keeps that file bounded. append
 * checks the size first, rotates when the limit is reached, then writes one stamped line. There is
 * no state between calls: the file is opened, flushed and closed for each event.
 */
#include "services/AnalyticsEventLog.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"

std::string AnalyticsEventLog::localTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant form fills our own struct instead of a shared static buffer.
  localtime_r(&now, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  // strftime gives +0200; ISO-8601's extended form wants +02:00.
  std::string out(text);
  if (out.size() >= 5) out.insert(out.size() - 2, ":");
  return out;
}

std::filesystem::path AnalyticsEventLog::rotated(const std::filesystem::path& dataDir, int n) {
  return dataDir / ("events." + std::to_string(n) + ".jsonl");
}

void AnalyticsEventLog::rotate(const std::filesystem::path& dataDir, int keepFiles) {
  std::error_code ec;
  const std::filesystem::path file = dataDir / kFileName;
  if (keepFiles <= 0) {
    std::filesystem::remove(file, ec);
    return;
  }
  // The oldest goes first and the rest move from high to low, so no file lands on one still
  // needed. With keepFiles 2: events.2 is removed, events.1 becomes events.2, and the current file
  // becomes events.1.
  std::filesystem::remove(rotated(dataDir, keepFiles), ec);
  for (int n = keepFiles - 1; n >= 1; --n)
    if (std::filesystem::exists(rotated(dataDir, n), ec)) std::filesystem::rename(rotated(dataDir, n), rotated(dataDir, n + 1), ec);
  std::filesystem::rename(file, rotated(dataDir, 1), ec);
  if (ec) engine::Log::warning("analytics: cannot rotate " + file.string() + ": " + ec.message());
}

void AnalyticsEventLog::append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name,
                               const Limits& limits) {
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path file = dataDir / kFileName;
  const auto size = std::filesystem::file_size(file, ec);
  // A missing file sets ec and skips rotation. The check precedes the write, so a file can pass
  // maxBytes by its last line.
  if (!ec && static_cast<long long>(size) >= limits.maxBytes) rotate(dataDir, limits.keepFiles);
  std::ofstream out(file, std::ios::app);
  if (out) {
    const nlohmann::json line = {{"time", localTimestamp()}, {"kind", kind}, {"name", name}};
    out << line.dump() << '\n';
    out.flush();
  }
  // Tested after the flush, so a failed open and a failed write both end here.
  if (!out) engine::Log::warning("analytics: cannot write " + file.string() + "; event '" + std::string(name) + "' lost");
}
