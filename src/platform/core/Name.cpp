/*
 * Gives each distinct text a number through one function-local table, created on first use so that
 * static Names can be built safely during start-up.
 */
#include "platform/core/Name.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {
struct InternTable {
  std::unordered_map<std::string, uint32_t> ids;
  std::deque<std::string> texts{""};  // id 0 is the empty name; deque keeps references stable
};

InternTable& table() {
  static InternTable t;
  return t;
}
}  // namespace

Name::Name(std::string_view text) {
  if (text.empty()) return;
  InternTable& t = table();
  auto it = t.ids.find(std::string(text));
  if (it != t.ids.end()) {
    id_ = it->second;
    return;
  }
  // The id is the text's index in the deque, so take the size before appending.
  id_ = static_cast<uint32_t>(t.texts.size());
  t.texts.emplace_back(text);
  t.ids.emplace(t.texts.back(), id_);
}

const std::string& Name::str() const { return table().texts[id_]; }

}  // namespace engine
