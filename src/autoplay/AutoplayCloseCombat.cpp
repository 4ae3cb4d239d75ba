#include "autoplay/AutoplayCloseCombat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "player/weaponselector.h"

using engine::Vec3;

namespace {
// The throw follows the view: only when the view is on the group.
constexpr float kFacingCos = 0.985f;
}  // namespace

bool AutoplayCloseCombat::groupAt(const Vec3& target, const std::vector<Vec3>& foes) const {
  const auto near = std::count_if(foes.begin(), foes.end(),
                                  [&](const Vec3& p) { return glm::distance(p, target) <= groupRadius; });
  return near >= groupSize;
}

AutoplayCloseCombat::Moves AutoplayCloseCombat::decide(const Vec3& eye, const Vec3& forward, const Vec3& target,
                                                       const std::vector<Vec3>& foes) {
  Moves moves;
  const Vec3 flat(target.x - eye.x, 0.0f, target.z - eye.z);
  const float distance = glm::length(flat);
  const weaponselector* inventory = weaponselector::Instance();
  const float now = engine::Time::time();
  // A swing is slower than a magazine: it is for a foe at arm's length while the gun is dry.
  if (distance <= strikeWithin) {
    if (inventory && inventory->currentammo <= 0 && now >= nextStrike_) {
      moves.melee = true;
      nextStrike_ = now + strikeInterval;
    }
    return moves;
  }
  if (!inventory || inventory->grenade < 1 || now < nextThrow_) return moves;
  if (distance < throwMin || distance > throwMax || !groupAt(target, foes)) return moves;
  const Vec3 flatForward(forward.x, 0.0f, forward.z);
  if (glm::length(flatForward) < 1e-3f || glm::dot(glm::normalize(flatForward), flat / distance) < kFacingCos) return moves;
  moves.grenade = true;
  nextThrow_ = now + throwInterval;
  return moves;
}
