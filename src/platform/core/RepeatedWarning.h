#pragma once
#include <string>

#include "platform/core/Log.h"

namespace engine {

/// A warning said once per cause: a full disk fails every save the same way, and one line
/// tells the player as much as twenty. A success forgets the cause, so a new failure is said.
class RepeatedWarning {
 public:
  void warn(const std::string& cause, const std::string& line) {
    if (cause == lastCause_) return;
    lastCause_ = cause;
    Log::warning(line);
  }
  void clear() { lastCause_.clear(); }

 private:
  std::string lastCause_;
};

}  // namespace engine
