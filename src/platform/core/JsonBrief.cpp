/*
 * Containers are answered by size before dump() is reached, so only scalars and strings are ever
 * serialized.
 */
#include "platform/core/JsonBrief.h"

namespace engine {

namespace {
constexpr size_t kShownChars = 40;
}

std::string jsonBrief(const nlohmann::json& value) {
  if (value.is_array()) return "a list of " + std::to_string(value.size()) + " entries";
  if (value.is_object()) return "an object of " + std::to_string(value.size()) + " keys";
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if (s.size() <= kShownChars) return value.dump();
    // The cut counts bytes and can split a UTF-8 character; dump() would throw on that without the
    // replace handler.
    return nlohmann::json(s.substr(0, kShownChars)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "...";
  }
  return value.dump();
}

}  // namespace engine
