/*
 * Turns the player's position and view into one frame's moves: where to walk, where to look,
 * whether to shoot. Each call to `decide` gathers the living zombies, has `travel` blend circling,
 * retreat and homing into one direction, then settles on a target by line casts. The target, the
 * orbit side, the hunt flag and the timers carry over between calls, so it has to run every frame
 * with the same player. Without a target it watches the nearest zombie and, after a wait, walks to
 * it.
 */
#include "autoplay/ZombieAutoplay.h"

#include <algorithm>
#include <cmath>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "autoplay/SteeringMath.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace autoplay {

using engine::Vec3;
using Rotwalk::RotwalkZombieStateManager;

namespace {
// What a look passes through: the player's own body, triggers, pickups, weapons, bullets.
constexpr int kSightMask = ~((1 << 2) | (1 << 8) | (1 << 11) | (1 << 12) | (1 << 13) | (1 << 16));
// Within this range of the chest the head is tried first; farther off only the chest is.
constexpr float kHeadShotWithin = 25.0f;
constexpr float kAimDownSightsBeyond = 10.0f;
constexpr float kOrbitFlipSeconds = 4.0f;
constexpr float kHeadRadius = 0.12f, kBodyRadius = 0.22f;
// A player looks over the horde a few times a second and follows the one in sight in between.
constexpr float kScanInterval = 0.1f;

// Accepts null, so a lapsed target or a ray that met no zombie can be passed straight in.
bool living(const RotwalkZombieStateManager* z) {
  return z && z->gameObject()->activeInHierarchy() && z->enabled() &&
         z->currentZombieState != Rotwalk::ZombieStates::Die;
}

// Searches up the parents, so a hit on a limb's collider counts for the zombie that owns it.
RotwalkZombieStateManager* zombieOf(const engine::RaycastHit& hit) {
  return hit.gameObject ? hit.gameObject->getComponentInParent<RotwalkZombieStateManager>() : nullptr;
}

Vec3 chestOf(const RotwalkZombieStateManager* zombie) { return zombie->transform()->position() + Vec3(0, 1.15f, 0); }

Vec3 flat(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }
}  // namespace

std::vector<RotwalkZombieStateManager*> ZombieAutoplay::livingZombies() {
  std::vector<RotwalkZombieStateManager*> out;
  RotwalkZombieStateManager::enabledZombies().forEach([&](RotwalkZombieStateManager& z) {
    if (living(&z)) out.push_back(&z);
  });
  return out;
}

Vec3 ZombieAutoplay::headOf(const RotwalkZombieStateManager* zombie) const {
  auto known = std::find_if(heads_.begin(), heads_.end(), [&](const Head& h) { return h.zombie.get() == zombie; });
  if (known == heads_.end()) {
    // Entries of destroyed zombies go whenever a new one is added, which keeps the list bounded.
    // The erase invalidates `known`, so it is set again from the insert below.
    std::erase_if(heads_, [](const Head& h) { return !h.zombie; });
    // A rig without the named bone is stored with a null head, so its hierarchy is not searched
    // again every frame.
    Head found{engine::Ref<RotwalkZombieStateManager>(const_cast<RotwalkZombieStateManager*>(zombie)), nullptr};
    for (engine::Transform* part : zombie->gameObject()->getComponentsInChildren<engine::Transform>())
      if (part->gameObject()->name() == "mixamorig:Head") {
        found.head.reset(part);
        break;
      }
    known = heads_.insert(heads_.end(), found);
  }
  if (const engine::Transform* head = known->head.get()) return head->position() + Vec3(0, 0.08f, 0);
  return zombie->transform()->position() + Vec3(0, 1.6f, 0);
}

// Stops at the first visible zombie, which is the nearest only because the caller has sorted the
// list. When none shows, `target_` is left as the caller cleared it.
void ZombieAutoplay::scan(const std::vector<RotwalkZombieStateManager*>& nearestFirst, const Vec3& eye,
                          Sight& sight) {
  for (RotwalkZombieStateManager* z : nearestFirst) {
    sight = sightOf(z, eye);
    if (!sight.visible) continue;
    target_.reset(z);
    return;
  }
}

ZombieAutoplay::Sight ZombieAutoplay::sightOf(RotwalkZombieStateManager* zombie, const Vec3& eye) const {
  const bool near = glm::distance(eye, chestOf(zombie)) < kHeadShotWithin;
  for (const Vec3& p : near ? std::vector<Vec3>{headOf(zombie), chestOf(zombie)} : std::vector<Vec3>{chestOf(zombie)}) {
    engine::RaycastHit hit;
    // Visible means that nothing lies between, or that the first thing met is this zombie itself;
    // another zombie standing in front blocks the sight.
    if (!engine::Physics::linecast(eye, p, hit, kSightMask, false) || zombieOf(hit) == zombie) return {true, p};
  }
  return {false, chestOf(zombie)};
}

// Any living zombie under the crosshair counts, not just the current target.
bool ZombieAutoplay::aimRayOnZombie(const Vec3& eye, const Vec3& forward) const {
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(eye, forward, hit, 200.0f, kSightMask, false)) return false;
  return living(zombieOf(hit));
}

Vec3 ZombieAutoplay::travel(const Vec3& feet, const std::vector<RotwalkZombieStateManager*>& zombies) {
  const float now = engine::Time::time();
  if (now >= nextOrbitFlip_) {
    orbitSign_ = -orbitSign_;
    nextOrbitFlip_ = now + kOrbitFlipSeconds;
  }
  Vec3 away(0.0f), nearest(0.0f);
  float nearestDistance = 1e9f;
  for (const RotwalkZombieStateManager* z : zombies) {
    const Vec3 from = flat(feet - z->transform()->position());
    // The floor of 0.3 keeps the divisions below finite when a zombie stands on the player's spot.
    const float d = std::max(glm::length(from), 0.3f);
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = from / d;
    }
    // `from` has length d, so each push weighs 1/d: with the factor 6 below, a zombie 3 away
    // pushes with 2 against the orbit's 0.6, one at 8 with 0.75.
    if (d < backAwayWithin) away += from / (d * d);
  }
  // Circle round the start point; the nearest zombie's side decides the circle's tangent.
  const Vec3 homeward = flat(home_ - feet);
  const float fromHome = glm::length(homeward);
  // With no zombies the circle is taken about home, and within 0.1 of home, where that direction
  // is undefined, a fixed axis stands in.
  const Vec3 radial = nearestDistance < 1e8f ? nearest : (fromHome > 0.1f ? -homeward / fromHome : Vec3(0, 0, 1));
  const Vec3 orbit = Vec3(-radial.z, 0.0f, radial.x) * orbitSign_;
  Vec3 wanted = orbit * 0.6f + away * 6.0f;
  // The pull grows with the overshoot: with a radius of 4 it is 1 at distance 6 and reaches its
  // cap of 6 at 16.
  if (fromHome > homeRadius) wanted += homeward / fromHome * std::min(6.0f, 2.0f * (fromHome - homeRadius) / homeRadius);
  const float length = glm::length(wanted);
  return length > 1e-3f ? wanted / length : Vec3(0.0f);
}

ZombieAutoplay::Moves ZombieAutoplay::decide(const Vec3& feet, const Vec3& eye, const Vec3& forward) {
  if (!homeKnown_) {
    home_ = feet;  // the level's start point
    homeKnown_ = true;
  }
  std::vector<RotwalkZombieStateManager*> zombies = livingZombies();
  Moves moves;
  moves.travel = travel(feet, zombies);
  std::sort(zombies.begin(), zombies.end(), [&](auto* a, auto* b) {
    return glm::distance(a->transform()->position(), feet) < glm::distance(b->transform()->position(), feet);
  });
  const float now = engine::Time::time();
  RotwalkZombieStateManager* kept = living(target_.get()) ? target_.get() : nullptr;
  // Cleared before looking, so that a failed scan or a lost sight leaves no target; `kept` still
  // holds the old one for the check between scans.
  target_.reset();
  Sight sight;
  if (now >= nextScan_) {
    nextScan_ = now + kScanInterval;
    scan(zombies, eye, sight);
  } else if (kept) {
    sight = sightOf(kept, eye);
    if (sight.visible) target_.reset(kept);
  }
  // Hunting ends only here, so a hunted zombie that slips out of sight while still far is followed
  // again at once, without a new wait.
  if (zombies.empty() || (target_ && glm::distance(target_->transform()->position(), feet) < backAwayWithin))
    hunting_ = false;
  if (!target_) {
    if (zombies.empty()) {
      // An empty level does not count as waiting: the hunt delay starts once zombies are there.
      lastSighting_ = now;
      return moves;
    }
    // Nothing in sight: look where the nearest one will come from, and go after it when it
    // does not come (held up behind something).
    moves.look = true;
    moves.aimPoint = chestOf(zombies.front());
    if (now - lastSighting_ > huntAfter) hunting_ = true;
    if (hunting_) {
      moves.hunt = true;
      moves.huntGoal = zombies.front()->transform()->position();
    }
    return moves;
  }
  lastSighting_ = now;
  // A hunted zombie in sight is shot from where it shows, not from back home.
  if (hunting_) moves.travel = Vec3(0.0f);
  moves.look = true;
  moves.aimPoint = sight.point;
  const Vec3 toTarget = sight.point - eye;
  const float distance = glm::length(toTarget);
  // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents that.
  const float off = glm::degrees(std::acos(std::clamp(glm::dot(toTarget / distance, forward), -1.0f, 1.0f)));
  const bool head = glm::distance(sight.point, headOf(target_.get())) < 0.01f;
  // Rounds are counted: only a view resting on the zombie fires.
  moves.fire = aimRayOnZombie(eye, forward) ||
               off < SteeringMath::onTargetCone(head ? kHeadRadius : kBodyRadius, distance, 0.1f) * 0.5f;
  // Hip fire is left for a chest within 10, which is chosen only when the head is hidden.
  moves.aim = distance > kAimDownSightsBeyond || head;
  return moves;
}

}  // namespace autoplay
