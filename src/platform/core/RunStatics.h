#pragma once
// Static fields of the game outlive scene loads but belong to one run, and a run is one Engine:
// each static registers its starting value here and every new Engine puts it back, so a second
// engine in the same process (a benchmark round, a test) starts the same game as the first.
#include <functional>

namespace engine {

class RunStatics {
 public:
  /// Registers a reset; returns true so it can initialise a namespace-scope constant.
  static bool add(std::function<void()> reset);
  static void resetAll();
};

/// Registers `field` to start at `value` in every run.
template <class T, class V>
bool runStatic(T& field, V value) {
  return RunStatics::add([&field, value] { field = value; });
}

}  // namespace engine
