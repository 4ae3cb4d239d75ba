#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Decodes UTF-8; malformed bytes become U+FFFD so broken text still shows something.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
