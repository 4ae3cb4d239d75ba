/*
 * Supplies the player controller with what it needs to climb. The rotation and climb direction are
 * taken once at start, while the point on the ladder is worked out again at each stay callback
 * from the current ends and the player's height. Leaving the trigger clears only the climb flag,
 * so the other values written to the controller stay as they were.
 */
#include "player/Ladder.h"

#include <cmath>

#include "player/playercontroller.h"
#include "platform/physics/Collider.h"

using engine::Vec3;

void Ladder::reflect(engine::TypeBuilder<Ladder>& t) {
  t.field("test", &Ladder::test)
      .field("ladderTop", &Ladder::ladderTop)
      .field("ladderBottom", &Ladder::ladderBottom);
}

Vec3 Ladder::positionOnLadder(const Vec3& bottom, const Vec3& top, float y) {
  const Vec3 d = top - bottom;
  const float diagonal = std::sqrt(d.x * d.x + d.z * d.z);
  // With both ends on one vertical line the return below would divide by zero.
  if (diagonal == 0.0f) return {bottom.x, y, bottom.z};
  // A flat "ladder" has no height to measure along; stay at its bottom end.
  const float rise = top.y - bottom.y;
  // Similar triangles: from (0, 0, 0) to (3, 10, 4) the diagonal is 5, so y = 5 gives b = 2.5 and
  // the point (1.5, 5, 2). Heights beyond the ends are not clamped and extend the line.
  const float b = rise == 0.0f ? 0.0f : diagonal * (y - bottom.y) / rise;
  return {bottom.x + d.x * b / diagonal, y, bottom.z + d.z * b / diagonal};
}

void Ladder::start() {
  myrotation = transform()->rotation();
  direction = Vec3(0.0f);
  if (ladderTop && ladderBottom) {
    const Vec3 d = ladderTop->position() - ladderBottom->position();
    // Normalizing a zero vector gives NaN, so coincident ends leave the direction at zero.
    if (glm::length(d) > 1e-5f) direction = glm::normalize(d);
  }
}

void Ladder::onTriggerStay(engine::Collider* other) {
  if (!other || !other->compareTag("Player")) {
    test = false;
    return;
  }
  playercontroller* player = other->getComponent<playercontroller>();
  if (!player || !ladderTop || !ladderBottom) return;
  const Vec3 top = ladderTop->position();
  const Vec3 bottom = ladderBottom->position();
  ControllerY = other->transform()->position().y;
  delta = top - bottom;
  lengthDiagonal = std::sqrt(delta.x * delta.x + delta.z * delta.z);
  wantedLadderposition = positionOnLadder(bottom, top, ControllerY);
  wantedX = wantedLadderposition.x;
  wantedZ = wantedLadderposition.z;
  // A vertical or flat ladder keeps the previous lengthB.
  if (lengthDiagonal != 0.0f && top.y != bottom.y)
    lengthB = lengthDiagonal * (ControllerY - bottom.y) / (top.y - bottom.y);

  player->climbdirection = direction;
  player->climbladder = true;
  player->ladderposition = wantedLadderposition;
  player->ladderforward = -transform()->forward();
  player->ladderRotation = myrotation;
  test = true;
}

void Ladder::onTriggerExit(engine::Collider* other) {
  if (!other || !other->compareTag("Player")) return;
  if (playercontroller* player = other->getComponent<playercontroller>()) player->climbladder = false;
  test = false;
}

GF_REGISTER_COMPONENT(Ladder, "Ladder");
