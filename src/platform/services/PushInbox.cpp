/*
 * Claims the inbox by renaming it, turns each non-blank line into a message, then deletes the
 * renamed file.
 */
#include "platform/services/PushInbox.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {

std::vector<PushMessage> PushInbox::take() {
  std::vector<PushMessage> out;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return out;
  // Taken first, read after: a message written meanwhile lands in a new inbox.
  const std::filesystem::path taken = file_.string() + ".taken";
  std::filesystem::rename(file_, taken, ec);
  // After a failed rename the inbox is still in place, so its messages wait for the next call.
  if (ec) return out;
  std::ifstream in(taken);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      const nlohmann::json j = nlohmann::json::parse(line);
      // Only the sender is required; a missing title or body becomes empty.
      out.push_back({j.at("from").get<std::string>(), j.value("title", ""), j.value("body", "")});
    } catch (const nlohmann::json::exception&) {
      Log::warning("push: " + file_.string() + " line " + std::to_string(lineNumber) + " is not a message; skipped");
    }
  }
  // Closed first because some platforms refuse to delete an open file.
  in.close();
  std::filesystem::remove(taken, ec);
  return out;
}

}  // namespace engine
