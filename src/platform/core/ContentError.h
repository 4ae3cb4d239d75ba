#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Broken content: the message names the file, object and field. Thrown only while content
/// loads; never crosses a frame.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
