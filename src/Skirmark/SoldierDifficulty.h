#pragma once

namespace engine {
class GameObject;
}

namespace Skirmark {

/// How hard a soldier fights, from a level's place in its table: accuracy 25% to 40%,
/// reaction 1.2 s to 0.75 s, health ×1 to ×1.2, shorter pauses between bursts.
struct SoldierDifficulty {
  float accuracy = 0.25f;
  float reactionTime = 1.2f;
  float healthFactor = 1.0f;
  float burstPause = 1.6f;

  /// Level `level` (1-based) of `levels`; out-of-range levels clamp to the ends.
  static SoldierDifficulty forLevel(int level, int levels);
  /// Sets the values on a soldier that has not woken yet (a fresh inactive clone).
  void apply(engine::GameObject& soldier) const;
};

}  // namespace Skirmark
