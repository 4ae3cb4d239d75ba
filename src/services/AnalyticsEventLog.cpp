/*
 * Writes one analytics event as a JSON line at the end of the log in the data folder. An append
 * first rotates a log that has grown too big, then refuses a path that is not a regular file, and
 * only then opens it. Failures end in a warning, and the event is dropped.
 */
#include "services/AnalyticsEventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/core/WallClock.h"

std::filesystem::path AnalyticsEventLog::rotated(const std::filesystem::path& dataDir, int n) {
  return dataDir / ("events." + std::to_string(n) + ".jsonl");
}

void AnalyticsEventLog::rotate(const std::filesystem::path& dataDir, int keepFiles) {
  std::error_code ec;
  const std::filesystem::path file = dataDir / kFileName;
  // With nothing to keep, the full log is deleted instead of renamed.
  if (keepFiles <= 0) {
    std::filesystem::remove(file, ec);
    return;
  }
  std::filesystem::remove(rotated(dataDir, keepFiles), ec);
  // Runs from the highest number down so that no rename lands on a file still waiting to move.
  // With keepFiles 2, events.2 is removed, events.1 becomes events.2, and the live log becomes
  // events.1.
  for (int n = keepFiles - 1; n >= 1; --n)
    if (std::filesystem::exists(rotated(dataDir, n), ec)) std::filesystem::rename(rotated(dataDir, n), rotated(dataDir, n + 1), ec);
  std::filesystem::rename(file, rotated(dataDir, 1), ec);
  if (ec) engine::Log::warning("analytics: cannot rotate " + file.string() + ": " + ec.message());
}

namespace {
void warnOnce(engine::RepeatedWarning* saveWarning, const std::string& cause, const std::string& line) {
  if (saveWarning) saveWarning->warn(cause, line);
  else engine::Log::warning(line);
}
}  // namespace

void AnalyticsEventLog::append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name,
                               const Limits& limits, engine::RepeatedWarning* saveWarning) {
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path file = dataDir / kFileName;
  const auto size = std::filesystem::file_size(file, ec);
  // A missing log sets `ec` and skips the rotation. The size is checked before the write, so the
  // last line may take the file past maxBytes.
  if (!ec && static_cast<long long>(size) >= limits.maxBytes) rotate(dataDir, limits.keepFiles);
  // Opening a FIFO to append would wait for a reader for ever.
  if (const std::string why = engine::notARegularFile(file); !why.empty()) {
    warnOnce(saveWarning, why, "analytics: could not save to " + file.string() + ": it " + why + "; events are lost");
    return;
  }
  std::ofstream out(file, std::ios::app);
  if (out) {
    const nlohmann::json line = {{"time", engine::formatIso8601(engine::WallClockNow::now())}, {"kind", kind}, {"name", name}};
    out << line.dump() << '\n';
    out.flush();
  }
  if (!out) {
    warnOnce(saveWarning, "write", "analytics: could not save to " + file.string() + "; events are lost");
    return;
  }
  if (saveWarning) saveWarning->clear();
}
