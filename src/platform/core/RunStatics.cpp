/*
 * Keeps one process-wide list of callbacks and runs them in registration order.
 */
#include "platform/core/RunStatics.h"

#include <vector>

namespace engine {

namespace {
// Built on first use, so static initialisers in other files can register early.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

bool RunStatics::add(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void RunStatics::resetAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace engine
