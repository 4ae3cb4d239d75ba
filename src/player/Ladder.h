#pragma once
#include "platform/core/Component.h"

/// A climbable ladder's trigger volume. While the player is inside it, it tells the player
/// controller where the ladder line is at the player's height and which way is up the ladder.
class Ladder : public engine::Component {
 public:
  /// The player is inside.
  bool test = false;
  /// The ladder's rotation at start.
  engine::Quat myrotation{1, 0, 0, 0};
  /// Unit vector from the bottom end to the top end.
  engine::Vec3 direction{0.0f};
  engine::Ref<engine::Transform> ladderTop;
  engine::Ref<engine::Transform> ladderBottom;
  engine::Vec3 wantedLadderposition{0.0f};
  float ControllerY = 0.0f;
  float lengthDiagonal = 0.0f;
  float lengthB = 0.0f;
  float wantedZ = 0.0f;
  float wantedX = 0.0f;
  engine::Vec3 delta{0.0f};

  /// The point of the line from `bottom` to `top` at height `y` (straight above the bottom
  /// for a vertical ladder).
  static engine::Vec3 positionOnLadder(const engine::Vec3& bottom, const engine::Vec3& top, float y);

  static void reflect(engine::TypeBuilder<Ladder>& t);
  void start() override;
  void onTriggerStay(engine::Collider* other) override;
  void onTriggerExit(engine::Collider* other) override;
};
