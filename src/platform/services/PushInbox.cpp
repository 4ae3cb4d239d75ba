/*
 * Empties the inbox file into a list of messages by renaming it, reading the renamed copy line by
 * line and deleting that copy at the end, which keeps a message from coming out twice.
 */
#include "platform/services/PushInbox.h"

#include <ctime>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/store/DamagedFile.h"

namespace engine {

// The file is either the inbox or its taken copy, while the log names the inbox in both cases.
void PushInbox::setAside(const std::filesystem::path& file, const std::string& problem) const {
  std::error_code ec;
  const std::filesystem::path aside = moveAsideDamaged(file, std::time(nullptr), ec);
  Log::warning("push: " + file_.string() + " " + problem + "; " +
               (aside.empty() ? "its messages are lost" : "set aside as " + aside.filename().string()));
}

std::vector<PushMessage> PushInbox::take() {
  std::vector<PushMessage> out;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return out;
  if (const std::string inTheWay = notARegularFile(file_); !inTheWay.empty()) {
    setAside(file_, inTheWay);
    return out;
  }
  // Taken first, read after: a message written meanwhile lands in a new inbox.
  const std::filesystem::path taken = file_.string() + ".taken";
  std::filesystem::rename(file_, taken, ec);
  // A failed rename leaves the inbox where it was for the next call.
  if (ec) return out;
  const FileRead read = readRegularFile(taken, FileLimit::kDataFile);
  if (!read.bytes) {
    setAside(taken, read.error);
    return out;
  }
  std::istringstream in(*read.bytes);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      const nlohmann::json j = nlohmann::json::parse(line);
      // Only "from" is required; a missing title or body becomes empty.
      out.push_back({j.at("from").get<std::string>(), j.value("title", ""), j.value("body", "")});
    } catch (const nlohmann::json::exception&) {
      Log::warning("push: " + file_.string() + " line " + std::to_string(lineNumber) + " is not a message; skipped");
    }
  }
  std::filesystem::remove(taken, ec);
  return out;
}

}  // namespace engine
