#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct PushMessage {
  std::string from, title, body;
};

/// The desktop's push-messaging service: messages dropped as JSON lines into
/// `<data>/push_inbox.jsonl` ({"from", "title", "body"}) are taken, once each.
class PushInbox {
 public:
  static constexpr const char* kFileName = "push_inbox.jsonl";
  explicit PushInbox(std::filesystem::path dataDir) : file_(std::move(dataDir) / kFileName) {}
  /// The messages that arrived since the last call; a line that is not a message is skipped
  /// with one log line; an inbox that cannot be read (a FIFO, a directory, too large) is set
  /// aside with one line.
  std::vector<PushMessage> take();

 private:
  // Moves something that is not a readable inbox out of the way, so that new messages can come.
  void setAside(const std::filesystem::path& file, const std::string& problem) const;
  std::filesystem::path file_;
};

}  // namespace engine
