#include "autoplay/MatchTactics.h"

#include <glm/gtx/norm.hpp>
#include <limits>

#include "Skirmark/HealthScript.h"
#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace autoplay::MatchTactics {

namespace {
// Inside the soldiers' sight: the player fights them, it does not pick them off from afar.
constexpr float kMatchEngageRange = 60.0f;
constexpr float kStrafeFlipSeconds = 1.1f;
constexpr float kStrafePush = 0.8f;
// Farther than this from every ally, the player waits for its team.
constexpr float kTeamReach = 22.0f;
}  // namespace

bool active() { return GameKeys::get(GameKeys::Mode) == PlayModes::MultiPlayer; }

float engageRange(float otherModes) { return active() ? kMatchEngageRange : otherModes; }

engine::Vec2 strafe(float now, float& sign, float& nextFlip) {
  if (now >= nextFlip) {
    sign = -sign;
    nextFlip = now + kStrafeFlipSeconds;
  }
  return {kStrafePush * sign, 0.0f};
}

engine::Vec3 walkGoal(const engine::Vec3& feet, const engine::Vec3& goal) {
  const engine::Vec3* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  engine::Vec3 at;
  Skirmark::HealthScript::living().forEach([&](Skirmark::HealthScript& s) {
    if (!s.FriendlyTeam || !s.alive() || !s.gameObject()->activeInHierarchy()) return;
    const float d = glm::distance(s.transform()->position(), feet);
    if (d < best) {
      best = d;
      at = s.transform()->position();
      nearest = &at;
    }
  });
  return nearest && best > kTeamReach ? *nearest : goal;
}

}  // namespace autoplay::MatchTactics
