#pragma once
#include "platform/core/Math.h"

namespace engine {

/// A pointer change for the UI: the mouse (id kMousePointer) or a finger (ids from 1).
/// Positions are drawable pixels, origin top-left, y down.
struct PointerInput {
  enum class Phase { Down, Move, Up };
  static constexpr int kMousePointer = -1;

  Phase phase = Phase::Down;
  int id = 0;
  Vec2 position{0.0f};
};

}  // namespace engine
