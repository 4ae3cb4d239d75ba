/*
 * Converts JSON values into colours and 2-vectors, reporting bad input as a returned message
 * instead of an exception. `out` is written only once the whole value has been checked, so a
 * caller's default survives an error.
 */
#include "platform/render/JsonColour.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
std::string error(std::string_view source, std::string_view field, std::string_view what) {
  return std::string(source) + ": field '" + std::string(field) + "': " + std::string(what);
}

bool parseHex(const std::string& s, glm::vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Checking the digits first matters because strtol would quietly stop at a bad character. The
  // cast is needed since isxdigit is undefined for negative char values.
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  auto byte = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
  // "#ff8000" gives 1, 128 / 255 = 0.502, 0 and, without a fourth pair, alpha 1.
  out = glm::vec4(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
  return true;
}
}  // namespace

std::string parseColour(const nlohmann::json& j, std::string_view source, std::string_view field,
                        glm::vec4& out) {
  if (j.is_string()) {
    if (parseHex(j.get<std::string>(), out)) return {};
    return error(source, field, "expected a colour like \"#rrggbb\"");
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    return error(source, field, "expected [r, g, b] or [r, g, b, a]");
  // Starting at one leaves alpha opaque for three components. Array values are not clamped, so 2.0
  // stays 2.0.
  glm::vec4 c(1.0f);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return error(source, field, "colour components must be numbers");
    c[static_cast<int>(i)] = j[i].get<float>();
  }
  out = c;
  return {};
}

std::string parseVec2(const nlohmann::json& j, std::string_view source, std::string_view field,
                      glm::vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    return error(source, field, "expected [x, y]");
  out = glm::vec2(j[0].get<float>(), j[1].get<float>());
  return {};
}

}  // namespace engine
