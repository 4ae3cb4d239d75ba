/*
 * Escapes bytes one by one until the output reaches the limit, then notes the full length if input
 * remains.
 */
#include "platform/core/TextBrief.h"

#include <cstdio>

namespace engine {

std::string textBrief(std::string_view text, std::size_t maxChars) {
  std::string out;
  std::size_t shown = 0;
  for (; shown < text.size() && out.size() < maxChars; ++shown) {
    const auto c = static_cast<unsigned char>(text[shown]);
    // Backslash is escaped too, so input text cannot imitate an escape.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
