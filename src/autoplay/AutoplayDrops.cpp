// The autoplay's detours to the pickups dead soldiers leave: health when hurt, grenades and
// weapons always, and only while no soldier is in sight.
#include <algorithm>
#include <array>
#include <string>

#include "autoplay/AutoplayPlayer.h"
#include "autoplay/SteeringMath.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/input/InputScript.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"

namespace autoplay {

using engine::Vec3;
namespace Steer = SteeringMath;

namespace {
// A drop farther than this from the player is not worth leaving the way to the next soldier.
constexpr float kDropReach = 30.0f;
// Time allowed to reach one drop before it is written off (blocked, or out of reach).
constexpr float kDropPatience = 12.0f;
// Within this (flat) distance the player stands in a pickup's trigger.
constexpr float kTakenWithin = 1.5f;
// Looking round for drops takes a whole-scene search; a player glances about a few times a second.
constexpr float kDropLookInterval = 0.25f;
constexpr std::array<const char*, 3> kDropTags{"Health", "Gernade", "PickUpWeapon"};

// Clones are drops; the pickups the map itself lays out are left to the player who finds them.
bool isDrop(const engine::GameObject* go) { return go->name().ends_with("(Clone)") && !go->destroyPending(); }
}  // namespace

engine::GameObject* AutoplayPlayer::nearestDrop(const Vec3& feet, const playercontroller& body) {
  std::erase_if(droppedOut_, [](const engine::Ref<engine::GameObject>& d) { return !d; });
  engine::GameObject* best = nullptr;
  float bestDistance = kDropReach;
  for (const char* tag : kDropTags) {
    if (std::string_view(tag) == "Health" && body.hitpoints >= body.maxhitpoints) continue;
    for (engine::GameObject* go : engine::findGameObjectsWithTag(tag)) {
      if (!isDrop(go)) continue;
      if (std::any_of(droppedOut_.begin(), droppedOut_.end(), [&](const auto& d) { return d.get() == go; })) continue;
      const float distance = glm::distance(go->transform()->position(), feet);
      if (distance < bestDistance) {
        best = go;
        bestDistance = distance;
      }
    }
  }
  return best;
}

bool AutoplayPlayer::collectDrop(Intent& intent, const Vec3& feet, playercontroller& body) {
  const float now = engine::Time::time();
  if (!drop_ && !dropName_.empty()) {
    // Gone: taken when it went with the player standing at it, else it ran out of time.
    engine::Log::info(std::string(dropDistance_ < kTakenWithin ? "autoplay: picked up " : "autoplay: missed ") + dropName_);
    dropName_.clear();
  }
  if (drop_ && now > dropGiveUpAt_) {
    engine::Log::info("autoplay: gave up on " + dropName_);
    droppedOut_.push_back(drop_);
    drop_.reset();
    dropName_.clear();
  }
  if (!drop_) {
    if (now < nextDropLook_) return false;
    engine::GameObject* next = nearestDrop(feet, body);
    if (!next) {
      nextDropLook_ = now + kDropLookInterval;
      return false;
    }
    drop_.reset(next);
    dropName_ = next->name();
    dropGiveUpAt_ = now + kDropPatience;
    engine::Log::info("autoplay: going for " + dropName_);
  }
  // Standing in a weapon pickup: the pick-up is offered; take it with the control a person
  // presses, so that a recording of the run holds it too.
  if (drop_->compareTag("PickUpWeapon") && body.pickupHand && body.pickupHand->activeInHierarchy()) {
    engine::InputScript::press("PickUp");
    return true;
  }
  const Vec3 goal = drop_->transform()->position();
  dropDistance_ = glm::length(engine::Vec2(goal.x - feet.x, goal.z - feet.z));
  const Vec3 heading = walkTowards(feet, Vec3(goal.x, feet.y, goal.z)) - feet;
  intent.look = true;
  intent.yaw = Steer::yawOf(heading);
  intent.pitch = 0.0f;
  const playerrotate* yaw = playerrotate::Instance();
  intent.move = Steer::moveAxes(yaw ? Steer::yawOf(yaw->transform()->forward()) : intent.yaw, heading);
  return true;
}

}  // namespace autoplay
