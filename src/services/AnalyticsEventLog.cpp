#include "services/AnalyticsEventLog.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"

std::string AnalyticsEventLog::localTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  // strftime gives +0200; ISO-8601's extended form wants +02:00.
  std::string out(text);
  if (out.size() >= 5) out.insert(out.size() - 2, ":");
  return out;
}

void AnalyticsEventLog::append(const std::filesystem::path& dataDir, std::string_view kind, std::string_view name) {
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path file = dataDir / kFileName;
  std::ofstream out(file, std::ios::app);
  if (out) {
    const nlohmann::json line = {{"time", localTimestamp()}, {"kind", kind}, {"name", name}};
    out << line.dump() << '\n';
    out.flush();
  }
  if (!out) engine::Log::warning("analytics: cannot write " + file.string() + "; event '" + std::string(name) + "' lost");
}
