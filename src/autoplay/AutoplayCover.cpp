// The autoplay's cover: with an empty magazine in a fight, the player backs off to the nearest
// spot its target cannot see and reloads there, as a person would, instead of standing in the
// open.
#include <optional>

#include "Skirmark/CoverFinder.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/TargetScript.h"
#include "autoplay/AutoplayPlayer.h"
#include "autoplay/SteeringMath.h"
#include "platform/core/Clock.h"
#include "platform/core/Transform.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"

namespace autoplay {

using engine::Vec3;
namespace Steer = SteeringMath;

namespace {
// How far the player looks for cover, and how often it looks again while the fight moves.
constexpr float kCoverRadius = 9.0f;
constexpr float kCoverRethink = 1.0f;
// A standing player's eye: the spot must hide it, not only a crouched body.
constexpr float kStandingEye = 1.6f;
}  // namespace

bool AutoplayPlayer::takeCover(Intent& intent, const Vec3& feet, bool inFight) {
  const weaponselector* inventory = weaponselector::Instance();
  const bool dry = inventory && inventory->currentammo <= 0;
  // A novice stands there a moment wondering why the gun went quiet.
  const bool due = human_.coverDue(dry && inFight, engine::Time::time());
  if (!inFight || !dry || !target_ || !due) {
    coverSpot_.reset();
    return false;
  }
  const float now = engine::Time::time();
  if (!coverSpot_ || now >= coverRethinkAt_) {
    Skirmark::CoverQuery q;
    q.from = feet;
    q.threat = Skirmark::TargetScript::aimPointOf(target_->transform()) + Vec3(0.0f, 0.4f, 0.0f);
    q.radius = kCoverRadius;
    q.crouchEye = kStandingEye;
    coverSpot_ = Skirmark::findCover(q);
    coverRethinkAt_ = now + kCoverRethink;
  }
  if (!coverSpot_) return false;
  const Vec3 heading = walkTowards(feet, *coverSpot_) - feet;
  const playerrotate* yaw = playerrotate::Instance();
  const float facing = yaw ? Steer::yawOf(yaw->transform()->forward()) : intent.yaw;
  intent.move = Steer::moveAxes(facing, heading);
  return true;
}

}  // namespace autoplay
