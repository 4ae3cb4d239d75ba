#pragma once
#include "platform/core/Math.h"

namespace engine {

/// A body's smoothed velocity over the ground, measured from where it is each frame (whatever
/// moves it: an agent, a script, a test), for clips that must keep pace with it.
class GroundVelocity {
 public:
  /// Takes the body's place after `dt` seconds; a jump beyond `teleport` is a placement and
  /// counts as standing still.
  const Vec3& update(const Vec3& at, float dt);
  const Vec3& value() const { return velocity_; }

  float teleport = 2.0f;
  /// How quickly the measure follows the body (per second).
  float rate = 12.0f;

 private:
  Vec3 last_{0.0f};
  Vec3 velocity_{0.0f};
  bool measured_ = false;
};

/// How often a character far from the eye steps its clips: every frame near, every second
/// frame from `halfFrom`, every third from `thirdFrom` (metres).
int stepIntervalAt(float distance, float halfFrom, float thirdFrom);

}  // namespace engine
