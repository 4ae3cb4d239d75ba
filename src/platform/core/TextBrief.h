#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Outside text as an error line shows it: cut to `maxChars` (with "..." and the full length),
/// and every byte that is not printable ASCII written as \xNN, so a binary file or a huge name
/// can neither flood the terminal nor send it control codes.
std::string textBrief(std::string_view text, std::size_t maxChars = 60);

}  // namespace engine
