#pragma once
#include <string>

namespace engine {

/// Short messages over the game, as a phone shows them.
class Toast {
 public:
  /// Shows `text` at the bottom of the screen for `seconds` of real time.
  static void show(const std::string& text, float seconds = 2.0f);
  /// Takes every message off the screen at once.
  static void clear();
};

}  // namespace engine
