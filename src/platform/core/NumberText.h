#pragma once
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// The shortest text that reads back as the same number.
template <class Number>
std::string numberText(Number value) {
  char text[48];
#if defined(__EMSCRIPTEN__)
  // emscripten's C++ library converts whole numbers only; floats take the shortest %g that
  // reads back the same.
  if constexpr (std::is_floating_point_v<Number>) {
    const double v = static_cast<double>(value);
    int digits = 1;
    for (; digits < 17; ++digits) {
      std::snprintf(text, sizeof text, "%.*g", digits, v);
      if (static_cast<Number>(std::strtod(text, nullptr)) == value) break;
    }
    std::string shortest = text;
    // Like std::to_chars, plain notation unless the exponent form is shorter.
    if (shortest.find('e') != std::string::npos) {
      const int exponent = std::atoi(shortest.c_str() + shortest.find('e') + 1);
      std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - 1 - exponent), v);
      if (std::string(text).size() <= shortest.size()) shortest = text;
    }
    return shortest;
  } else
#endif
  {
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
  }
}

/// Reads the whole of `text` as one number (no sign '+', no spaces); false when it is not.
template <class Number>
bool parseNumberText(std::string_view text, Number& out) {
#if defined(__EMSCRIPTEN__)
  if constexpr (std::is_floating_point_v<Number>) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t') return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = static_cast<Number>(value);
    return true;
  } else
#endif
  {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
  }
}

}  // namespace engine
