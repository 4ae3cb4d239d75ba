/*
 * Plays a level in place of a person by reading the scene each frame and working named input axes
 * and buttons. update() times play(), which picks a target, tests whether it shows and fills one
 * Intent by fighting, collecting a drop or approaching; zombie mode fills its Intent from
 * decisions of its own. Later steps may change that Intent, so their order matters, and apply()
 * finally turns it into input. Timers and the last look angles carry over between frames, while
 * lines of sight are kept for one frame. When play stops, letGo() clears the input.
 */
#include "autoplay/AutoplayScope.h"
#include "autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "autoplay/MatchTactics.h"
#include "autoplay/SteeringMath.h"
#include "game_flow/GameKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceCache.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/LookControl.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"

namespace autoplay {

using engine::Vec2;
using engine::Vec3;
namespace InputScript = engine::InputScript;
namespace Steer = SteeringMath;

namespace {
// What a shot or a look passes through: the player's own body, triggers, pickups, bullets.
constexpr int kLayerIgnoreRaycast = 2, kLayerPlayer = 8, kLayerWeapon = 11, kLayerPickup = 12, kLayerTrigger = 13,
              kLayerBullet = 16;
constexpr int kSightMask = ~((1 << kLayerIgnoreRaycast) | (1 << kLayerPlayer) | (1 << kLayerWeapon) |
                             (1 << kLayerPickup) | (1 << kLayerTrigger) | (1 << kLayerBullet));
constexpr float kCornerReach = 0.6f;
constexpr float kTorsoRadius = 0.22f;
constexpr float kLookAtTargetWithin = 20.0f;
// Past this many metres the player aims down the sights, or zooms the scope in sniper mode.
constexpr float kAimBeyond = 12.0f;
// The view angle of the player's camera, unzoomed.
constexpr float kPlainField = 60.0f;
// How far from the middle of the sniper roof the player may step (the roof is 9 m across).
constexpr float kPerchReach = 3.6f;
constexpr float kStrafeWithin = 25.0f;
// Caps the ray casts of one target choice: only this many of the nearest soldiers are tested for
// sight.
constexpr size_t kSightChecks = 6;
// A player takes about a quarter of a second to pick a new target, less to see a hidden one show.
constexpr float kTargetChoiceInterval = 0.25f, kHiddenTargetLookInterval = 0.1f;
// How fast the yaw and pitch looks ease towards their input (rate per second, smoothing).
constexpr float kYawEase = 30.0f, kPitchEase = 25.0f, kEaseSmoothing = 2.0f;

// Accepts null, so a target reference that has gone empty can be passed straight in. Friendly
// soldiers count as not living here, which keeps them out of every target list built from this
// test.
bool living(const Skirmark::HealthScript* s) {
  return s && s->alive() && s->gameObject()->activeInHierarchy() && !s->FriendlyTeam;
}

std::vector<Skirmark::HealthScript*> livingSoldiers() {
  std::vector<Skirmark::HealthScript*> out;
  Skirmark::HealthScript::living().forEach([&](Skirmark::HealthScript& s) {
    if (living(&s)) out.push_back(&s);
  });
  return out;
}

/// The soldier a hit landed on, if it landed on one.
Skirmark::HealthScript* soldierHit(const engine::RaycastHit& hit) {
  if (!hit.gameObject) return nullptr;
  // A hit box names its soldier directly; any other collider is traced up through its parents, and
  // scenery ends as null.
  if (auto* box = hit.gameObject->getComponent<Skirmark::HitBox>(); box && box->myScript) return box->myScript.get();
  return hit.gameObject->getComponentInParent<Skirmark::HealthScript>();
}

Vec3 centreOf(const engine::GameObject* go) {
  if (auto* c = go->getComponent<engine::Collider>()) {
    Vec3 lo, hi;
    c->bounds(lo, hi);
    // Bounds with no size carry no usable centre, so the object's own position stands in for them.
    if (glm::length(hi - lo) > 1e-4f) return (lo + hi) * 0.5f;
  }
  return go->transform()->position();
}

// Height is left out, so a step up or a jump does not count as distance covered.
float flatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

/// The direction of a look at `yawDegrees` and `pitchDegrees`, as yawOf and pitchOf read them.
Vec3 lookDirection(float yawDegrees, float pitchDegrees) {
  // Yaw 0 looks along +z and yaw 90 along +x; a positive pitch looks up. Yaw 0 with pitch 30 gives
  // (0, 0.5, 0.87).
  const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}
}  // namespace

// The returned reference points into hitBoxes_, and a later call for another soldier may erase or
// append entries there, so use it up before asking again.
const std::vector<engine::Ref<Skirmark::HitBox>>& AutoplayPlayer::hitBoxesOf(Skirmark::HealthScript* soldier) const {
  for (const SoldierBoxes& known : hitBoxes_)
    if (known.soldier.get() == soldier) return known.boxes;
  // Entries of destroyed soldiers are dropped only when a new soldier is added, which keeps the
  // list from growing over a long match.
  std::erase_if(hitBoxes_, [](const SoldierBoxes& b) { return !b.soldier; });
  SoldierBoxes found{engine::Ref<Skirmark::HealthScript>(soldier), {}};
  for (Skirmark::HitBox* box : soldier->gameObject()->getComponentsInChildren<Skirmark::HitBox>())
    found.boxes.emplace_back(box);
  hitBoxes_.push_back(std::move(found));
  return hitBoxes_.back().boxes;
}

// Builds the list in order of preference, since sightOf() takes the first point that shows. The
// list is never empty, and callers rely on that when they take front() unchecked.
std::vector<Vec3> AutoplayPlayer::aimPoints(Skirmark::HealthScript* soldier, bool withHeads) const {
  std::vector<Vec3> limbs, heads;
  for (const engine::Ref<Skirmark::HitBox>& box : hitBoxesOf(soldier))
    if (box && box->gameObject()->activeInHierarchy())
      (box->HeadHitBox ? heads : limbs).push_back(centreOf(box->gameObject()));
  const Vec3 feet = soldier->transform()->position();
  // With no active limb box, three heights above the feet serve instead, chest height first; head
  // boxes are then ignored even when heads were asked for.
  if (limbs.empty()) return {feet + Vec3(0, 1.2f, 0), feet + Vec3(0, 0.9f, 0), feet + Vec3(0, 1.5f, 0)};
  Vec3 middle(0.0f);
  for (const Vec3& p : limbs) middle += p;
  middle /= static_cast<float>(limbs.size());
  std::sort(limbs.begin(), limbs.end(),
            [&](const Vec3& a, const Vec3& b) { return glm::distance(a, middle) < glm::distance(b, middle); });
  // The average goes in after the sort, so it leads the list. With limb centres at heights 0.5,
  // 1.0 and 1.5 it is 1.0, followed by the limb at 1.0 and then the outer two.
  limbs.insert(limbs.begin(), middle);
  if (withHeads) limbs.insert(limbs.end(), heads.begin(), heads.end());
  return limbs;
}

bool AutoplayPlayer::playing(playercontroller*& body) {
  body = engine::cachedObjectOfType(body_);
  // A time scale of zero counts as not playing, so a paused game gets its controls released just
  // as a dead or inactive body does.
  return body && body->gameObject()->activeInHierarchy() && body->hitpoints > 0.0f &&
         engine::Time::timeScale() > 0.0f;
}

void AutoplayPlayer::update() {
  const auto start = std::chrono::steady_clock::now();
  play();
  busySeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AutoplayPlayer::play() {
  // Must come before any sight test: bodies move between frames, so an answer from the last frame
  // no longer holds.
  sightsThisFrame_.clear();
  playercontroller* body = nullptr;
  if (!playing(body)) {
    letGo();
    return;
  }
  // Set before any input is written, so that letGo() knows there is something to clear.
  holding_ = true;
  engine::Transform* view = body->mycamera ? body->mycamera.get() : body->transform();
  const Vec3 eye = view->position();
  const Vec3 forward = view->forward();
  const Vec3 feet = body->transform()->position();
  if (GameKeys::get(GameKeys::Mode) == "Zombie") return playZombies(body, feet, eye, forward);
  const bool sniper = GameKeys::get(GameKeys::Mode) == "Sniper";
  // The perch is recorded once, because approach() measures its steps from this point; taking it
  // again from the current feet would let the player creep off the roof.
  if (sniper && !perchKnown_) {
    perch_ = feet;  // the player starts in the middle of the perch
    perchKnown_ = true;
  }

  // A player looks round for a better target a few times a second, not every frame.
  if (!living(target_.get()) || engine::Time::time() >= nextTargetChoice_) {
    chooseTarget(eye);
    nextTargetChoice_ = engine::Time::time() + kTargetChoiceInterval;
  }
  Intent intent;
  if (target_) {
    const Sight sight = targetSight(eye);
    // Counts from the first frame the soldier shows, even before the player has reacted to him.
    if (sight.visible) lastSeen_ = engine::Time::time();
    // A person needs a moment to notice a soldier who steps into view.
    const bool reacted = human_.profile().perfect() || human_.reacted(target_.get(), sight.visible, engine::Time::time());
    // A sniper shoots at any distance, since he cannot walk closer. Others must be within engage
    // range; a soldier who is visible but too far off, or not yet noticed, leads to a drop or an
    // approach instead.
    if (sight.visible && reacted && (sniper || glm::distance(sight.point, eye) <= MatchTactics::engageRange(engageRange)))
      engage(intent, eye, forward, sight, sniper);
    else if (sniper || !collectDrop(intent, feet, *body))
      approach(intent, feet, eye, sniper);
    // Until then the view stays where it was: the soldier has not been noticed.
    if (sight.visible && !reacted) intent.look = false;
    // Runs after engage(), because an empty magazine has to cancel the fire that engage() may have
    // asked for.
    reloadWhenDry(intent, sight.visible);
    if (!sniper && !MatchTactics::active()) takeCover(intent, feet, sight.visible);
    if (sight.visible && GameKeys::get(GameKeys::Mode) == "Campaign") {
      std::vector<Vec3> foes;
      for (const Skirmark::HealthScript* s : livingSoldiers()) foes.push_back(s->transform()->position());
      closeQuarters(intent, eye, forward, target_->transform()->position(), foes);
    }
  }
  // Comes after every step that sets movement, since it overrides the result. The sniper is left
  // out: standing still on the perch is normal for him and must not look like being stuck.
  if (!sniper) unstick(intent, feet, glm::length(intent.move) > 0.1f);
  apply(intent, forward);
  report(body, intent);
}

void AutoplayPlayer::report(const playercontroller* body, const Intent& intent) {
  const float now = engine::Time::time();
  if (now < nextReport_) return;
  nextReport_ = now + 2.0f;
  const Vec3 p = body->transform()->position();
  // What stands between the view and the target, when something does: the clue to a level
  // the built-in player cannot win.
  std::string where;
  if (target_) {
    const engine::Transform* view = body->mycamera ? body->mycamera.get() : body->transform();
    const Vec3 aim = aimPoints(target_.get(), human_.profile().aimsForHead).front();
    engine::RaycastHit hit;
    char buf[160];
    std::snprintf(buf, sizeof buf, " at (%.1f, %.1f, %.1f) %.0f m away", aim.x, aim.y, aim.z,
                  glm::distance(aim, view->position()));
    where = buf;
    // Uses the same mask as the sight test, so the object named in the log is one that really
    // blocks the view.
    if (engine::Physics::linecast(view->position(), aim, hit, kSightMask, false) && soldierHit(hit) != target_.get() &&
        hit.gameObject)
      where += ", behind " + hit.gameObject->name();
  }
  char line[384];
  const weaponselector* inventory = weaponselector::Instance();
  // An ammo count of -1 means there is no weapon inventory. The target reads as in sight if it was
  // seen within the last tenth of a second.
  std::snprintf(line, sizeof line, "autoplay: at (%.1f, %.1f, %.1f) hp %.0f ammo %d, %zu soldiers left, target %s%s%s%s",
                p.x, p.y, p.z, body->hitpoints, inventory ? inventory->currentammo : -1, livingSoldiers().size(),
                target_ ? target_->gameObject()->name().c_str() : "none", where.c_str(),
                target_ ? (engine::Time::time() - lastSeen_ < 0.1f ? " in sight" : " out of sight") : "",
                intent.fire ? ", firing" : "");
  engine::Log::info(line);
}

// Leaves target_ empty only when no enemy lives. A living target is kept when nobody better shows,
// so the player goes on hunting the same soldier after losing sight of him.
void AutoplayPlayer::chooseTarget(const Vec3& eye) {
  std::vector<Skirmark::HealthScript*> soldiers = livingSoldiers();
  if (soldiers.empty()) {
    target_.reset();
    return;
  }
  auto distance = [&](Skirmark::HealthScript* s) { return glm::distance(s->transform()->position(), eye); };
  std::sort(soldiers.begin(), soldiers.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
  Skirmark::HealthScript* current = living(target_.get()) ? target_.get() : nullptr;
  const bool sniper = GameKeys::get(GameKeys::Mode) == "Sniper";
  // The nearest soldier in sight and in reach is the one to shoot; a target already under fire
  // keeps the view unless a much closer one shows up.
  for (size_t i = 0; i < soldiers.size() && i < kSightChecks; ++i) {
    Skirmark::HealthScript* s = soldiers[i];
    // The list is sorted by distance, so once one soldier is out of reach the rest are too.
    if (!sniper && distance(s) > MatchTactics::engageRange(engageRange)) break;
    if (!sightOf(s, eye).visible) continue;
    // The newcomer must be at 60 percent of the current target's distance or nearer: against a
    // visible target at 20 m, one at 12 m takes over and one at 13 m does not. This stops the view
    // from flicking between two soldiers at similar range.
    if (current && current != s && sightOf(current, eye).visible && distance(s) > 0.6f * distance(current)) return;
    target_.reset(s);
    return;
  }
  target_.reset(current ? current : soldiers.front());
}

AutoplayPlayer::Sight AutoplayPlayer::sightOf(Skirmark::HealthScript* soldier, const Vec3& eye) const {
  for (const auto& [seen, sight] : sightsThisFrame_)
    if (seen == soldier) return sight;
  const std::vector<Vec3> points = aimPoints(soldier, human_.profile().aimsForHead);
  Sight sight{false, points.front()};
  // Stops at the first point that is reached freely or whose first obstacle is the soldier
  // himself. If none is, the result is hidden but still carries the preferred point.
  for (const Vec3& p : points) {
    engine::RaycastHit hit;
    if (!engine::Physics::linecast(eye, p, hit, kSightMask, false) || soldierHit(hit) == soldier) {
      sight = {true, p};
      break;
    }
  }
  sightsThisFrame_.emplace_back(soldier, sight);
  return sight;
}

// Needs a target. A visible one is tested on every call; a hidden one is tested again only after
// 0.1 seconds, which saves up to a cast per aim point each frame. A change of target skips the
// wait.
AutoplayPlayer::Sight AutoplayPlayer::targetSight(const Vec3& eye) {
  const float now = engine::Time::time();
  if (sightTarget_.get() == target_.get() && !targetInSight_ && now < nextHiddenLook_)
    return {false, target_->transform()->position()};
  const Sight sight = sightOf(target_.get(), eye);
  sightTarget_.reset(target_.get());
  targetInSight_ = sight.visible;
  if (!sight.visible) nextHiddenLook_ = now + kHiddenTargetLookInterval;
  return sight;
}

bool AutoplayPlayer::aimRayOn(Skirmark::HealthScript* soldier, const Vec3& eye, const Vec3& forward) const {
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(eye, forward, hit, 1000.0f, kSightMask, false)) return false;
  Skirmark::HealthScript* s = soldierHit(hit);
  // Another living enemy on the ray is as good as the target, so a soldier who runs through the
  // line of fire gets shot at too.
  return s == soldier || living(s);
}

// Turns the view onto the visible point and decides on fire, sights and sidestep. The view itself
// moves later in apply(), so the fire test here judges where the camera points now.
void AutoplayPlayer::engage(Intent& intent, const Vec3& eye, const Vec3& forward, const Sight& sight, bool sniper) {
  const Vec3 toTarget = sight.point - eye;
  const float distance = glm::length(toTarget);
  intent.look = true;
  intent.yaw = Steer::yawOf(toTarget);
  intent.pitch = Steer::pitchOf(toTarget);
  Vec3 aimed = glm::normalize(toTarget);
  if (!human_.profile().perfect()) {
    // A human hand lands off the mark and pulls the trigger once the view is where it thinks
    // the soldier is.
    const bool scoped = sniper && distance > kAimBeyond;
    const Vec2 misaimed =
        human_.misaim(intent.yaw, intent.pitch, engine::Time::time(), scoped ? AutoplayScope::kZoomedField / kPlainField : 1.0f);
    intent.yaw = misaimed.x;
    intent.pitch = misaimed.y;
    aimed = lookDirection(intent.yaw, intent.pitch);
  }
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float off = glm::degrees(std::acos(std::clamp(glm::dot(aimed, forward), -1.0f, 1.0f)));
  // Either test is enough. The cone is measured around the misaimed direction, so an imperfect
  // player can fire while the ray still misses the soldier.
  intent.fire = aimRayOn(target_.get(), eye, forward) || off < Steer::onTargetCone(kTorsoRadius, distance, 0.4f);
  // On the perch the bolt rifle scopes in by its zoom slider, as a touch player does.
  intent.aim = !sniper && distance > kAimBeyond;
  if (sniper) AutoplayScope::zoom(distance > kAimBeyond);
  // A little sidestep while the rifle cannot shoot anyway makes the player harder to hit.
  if (MatchTactics::active()) {
    intent.move = MatchTactics::strafe(engine::Time::time(), strafeSign_, nextStrafeFlip_);
    return;
  }
  const weaponselector* inventory = weaponselector::Instance();
  // Without an inventory the magazine counts as not empty, so no sidestep follows.
  const bool dry = inventory && inventory->currentammo <= 0;
  if (sniper || distance > kStrafeWithin || !dry) return;
  const float now = engine::Time::time();
  if (now >= nextStrafeFlip_) {
    strafeSign_ = -strafeSign_;
    nextStrafeFlip_ = now + 1.5f;
  }
  // Sideways at 40 percent of full input; the sign is shared with unstick(), which may flip it as
  // well.
  intent.move = Vec2(0.4f * strafeSign_, 0.0f);
}

void AutoplayPlayer::approach(Intent& intent, const Vec3& feet, const Vec3& eye, bool sniper) {
  const Vec3 goal = target_->transform()->position();
  const Vec3 aimAt = aimPoints(target_.get(), human_.profile().aimsForHead).front();
  // The soldier's whereabouts count as known within 20 m or for two seconds after he was last
  // seen. lastSeen_ starts far in the past, so a new game does not begin with a false recent
  // sighting.
  const bool near = glm::distance(aimAt, eye) < kLookAtTargetWithin || engine::Time::time() - lastSeen_ < 2.0f;
  intent.look = true;
  if (sniper || near) {
    intent.yaw = Steer::yawOf(aimAt - eye);
    intent.pitch = Steer::pitchOf(aimAt - eye);
  }
  if (sniper) {
    // From the middle of the roof the parapet hides the near streets: step to the edge on
    // the target's side, as a person would.
    const Vec2 toward = Vec2(goal.x - perch_.x, goal.z - perch_.z);
    const float length = glm::length(toward);
    // A target straight above or below the perch gives no direction, and dividing by the length
    // would fail.
    if (length < 1e-3f) return;
    // The point 6 m out is clamped on each axis to a square of 3.6 m either way. A target due east
    // gives (3.6, 0) from the perch; one exactly north-east gives 4.2 on both axes and ends in the
    // corner at (3.6, 3.6).
    const Vec2 edge = Vec2(perch_.x, perch_.z) + toward / length * 6.0f;
    const Vec3 spot(std::clamp(edge.x, perch_.x - kPerchReach, perch_.x + kPerchReach), feet.y,
                    std::clamp(edge.y, perch_.z - kPerchReach, perch_.z + kPerchReach));
    // Close enough counts as arrived; without this margin the player would jitter around the spot.
    if (flatDistance(spot, feet) < 0.3f) return;
    const playerrotate* yaw = playerrotate::Instance();
    const float facing = yaw ? Steer::yawOf(yaw->transform()->forward()) : intent.yaw;
    intent.move = Steer::moveAxes(facing, spot - feet) * 0.5f;
    return;
  }
  const Vec3 corner = walkTowards(feet, MatchTactics::walkGoal(feet, goal));
  const Vec3 heading = corner - feet;
  // A distant target that has not been seen lately is not stared at through walls: the player
  // looks level along the path instead.
  if (!near) {
    intent.yaw = Steer::yawOf(heading);
    intent.pitch = 0.0f;
  }
  const playerrotate* yaw = playerrotate::Instance();
  // Movement axes are relative to the way the body faces now, not to the yaw wanted for the view,
  // so the world direction has to be converted with the current facing.
  const float facing = yaw ? Steer::yawOf(yaw->transform()->forward()) : intent.yaw;
  intent.move = Steer::moveAxes(facing, heading);
}

Vec3 AutoplayPlayer::walkTowards(const Vec3& from, const Vec3& goal) {
  const float now = engine::Time::time();
  // A new path is due when the timer runs out or when the goal has moved more than 1.5 m from the
  // one the path was made for. Comparing with that stored goal catches slow drift that a
  // frame-to-frame check would miss.
  if (now >= nextRepath_ || glm::distance(goal, pathGoal_) > 1.5f || path_.empty()) {
    engine::NavPath found = engine::Navigation::calculatePath(from, goal);
    path_.assign(found.corners.begin(), found.corners.end());
    // No navmesh or no way round: head straight for it and let the stuck check sort it out.
    if (found.status == engine::NavPathStatus::Invalid || path_.size() < 2) path_ = {from, goal};
    pathGoal_ = goal;
    nextRepath_ = now + repathInterval;
  }
  return Steer::nextCorner(path_, from, kCornerReach);
}

void AutoplayPlayer::unstick(Intent& intent, const Vec3& feet, bool wantsToMove) {
  const float now = engine::Time::time();
  if (now >= progressCheckAt_) {
    // Judged every 1.5 seconds: under half a metre of ground covered while trying to walk means
    // stuck. Found at 10.0, the escape lasts until 11.0 and the next check comes at 11.5, each
    // escape going to the other side from the last sign.
    if (wantsToMove && flatDistance(feet, lastProgressPoint_) < 0.5f && now > unstickUntil_) {
      unstickUntil_ = now + 1.0f;
      strafeSign_ = -strafeSign_;
      intent.jump = true;
      // Makes the next walkTowards() ask for a fresh path, as the old one led into the obstacle.
      nextRepath_ = 0.0f;
    }
    lastProgressPoint_ = feet;
    progressCheckAt_ = now + 1.5f;
  }
  // Applied on every frame of the escape, replacing the sideways input in full and leaving 30
  // percent of the forward input.
  if (now < unstickUntil_) intent.move = Vec2(strafeSign_, intent.move.y * 0.3f);
}

void AutoplayPlayer::reloadWhenDry(Intent& intent, bool inFight) {
  const weaponselector* inventory = weaponselector::Instance();
  if (!inventory) return;
  const int loaded = inventory->currentammo;
  const int slot = inventory->currentWeapon();
  // An unknown slot gives a size of 0, which rules out the early reload below but not the one for
  // an empty magazine.
  const int magazine = slot >= 0 && slot < static_cast<int>(inventory->weaponsMagSize.size())
                           ? inventory->weaponsMagSize[static_cast<size_t>(slot)]
                           : 0;
  // Stands before the timer check so that the trigger stays released while a reload is under way.
  if (loaded <= 0) intent.fire = false;
  const float now = engine::Time::time();
  if (now < nextReload_) return;
  const bool quiet = !inFight && now - lastSeen_ > 1.5f;
  // Early reloads need a quiet moment and less than two fifths of a magazine, in whole numbers:
  // for 30 rounds the limit is 12, so 11 left triggers one.
  if (loaded <= 0 || (quiet && human_.profile().reloadsEarly && magazine > 0 && loaded < magazine * 2 / 5)) {
    intent.reload = true;
    nextReload_ = now + 2.0f;
  }
}

void AutoplayPlayer::apply(const Intent& intent, const Vec3& forward) {
  InputScript::setAxis("Horizontal", std::clamp(intent.move.x, -1.0f, 1.0f));
  InputScript::setAxis("Vertical", std::clamp(intent.move.y, -1.0f, 1.0f));
  // Steer on where the eased look is heading, not where it shows now.
  const float yawNow = Steer::yawOf(forward), pitchNow = Steer::pitchOf(forward);
  // The eased look keeps turning after input stops. Its speed is read from the change since the
  // last frame, so without a previous angle the current one has to do.
  const float yawSettled =
      haveLastLook_ ? Steer::settledAngle(yawNow, lastYaw_, LookControl::smoothStep(kYawEase, kEaseSmoothing)) : yawNow;
  const float pitchSettled = haveLastLook_ ? Steer::settledAngle(pitchNow, lastPitch_,
                                                                 LookControl::smoothStep(kPitchEase, kEaseSmoothing))
                                           : pitchNow;
  lastYaw_ = yawNow;
  lastPitch_ = pitchNow;
  haveLastLook_ = true;
  // Both axes are written even when no look is wanted, since zero is what stops the turn begun on
  // an earlier frame.
  float mouseX = 0.0f, mouseY = 0.0f;
  // A thumb turns the view only so fast however far the target is.
  const float dt = engine::Time::deltaTime();
  const float wantedYaw = human_.capTurn(yawSettled, intent.yaw, dt, lookGain);
  const float wantedPitch = human_.capTurn(pitchSettled, intent.pitch, dt, lookGain);
  if (intent.look) {
    const playerrotate* yaw = playerrotate::Instance();
    const camerarotate* pitch = camerarotate::Instance();
    if (yaw) {
      const float sens = intent.aim ? yaw->aimSens : yaw->normalSens;
      // Yaw wraps around, so the shorter way is taken: from 350 to 10 is 20 degrees, not -340.
      // Pitch does not wrap and is simply subtracted.
      mouseX = Steer::lookAxis(engine::math::deltaAngle(yawSettled, wantedYaw), sens, lookGain);
    }
    if (pitch) {
      const float sens = intent.aim ? pitch->aimSens : pitch->normalSens;
      mouseY = Steer::lookAxis(wantedPitch - pitchSettled, sens, lookGain);
    }
  }
  InputScript::setAxis("Mouse X", mouseX);
  InputScript::setAxis("Mouse Y", mouseY);
  if (intent.fire) {
    InputScript::hold("Fire1");
  } else {
    InputScript::release("Fire1");
  }
  // The button and the axis share a name and are kept in step, whichever of the two a weapon
  // reads.
  InputScript::setAxis("Fire1", intent.fire ? 1.0f : 0.0f);
  if (intent.aim) {
    InputScript::hold("Aim");
  } else {
    InputScript::release("Aim");
  }
  if (intent.reload) InputScript::press("Reload");
  if (intent.grenade) InputScript::press("ThrowGrenade");
  if (intent.melee) InputScript::press("Melee");
  if (intent.jump) InputScript::press("Jump");
}

void AutoplayPlayer::playZombies(const playercontroller* body, const Vec3& feet, const Vec3& eye, const Vec3& forward) {
  const ZombieAutoplay::Moves moves = zombies_.decide(feet, eye, forward);
  Intent intent;
  const playerrotate* yaw = playerrotate::Instance();
  const float facing = yaw ? Steer::yawOf(yaw->transform()->forward()) : Steer::yawOf(forward);
  // Hunting goes along a navmesh path to a goal, while travel is a plain direction; hunting wins
  // when both are given, and with neither the player stands still.
  if (moves.hunt) intent.move = Steer::moveAxes(facing, walkTowards(feet, moves.huntGoal) - feet);
  else if (glm::length(moves.travel) > 1e-3f) intent.move = Steer::moveAxes(facing, moves.travel);
  intent.look = moves.look;
  intent.yaw = moves.look ? Steer::yawOf(moves.aimPoint - eye) : facing;
  intent.pitch = moves.look ? Steer::pitchOf(moves.aimPoint - eye) : 0.0f;
  intent.fire = moves.fire;
  intent.aim = moves.aim;
  // Firing stands in for being in a fight here, so an early reload waits until the shooting stops.
  reloadWhenDry(intent, moves.fire);
  if (moves.fire) {
    std::vector<Vec3> foes;
    for (const auto* z : ZombieAutoplay::livingZombies()) foes.push_back(z->transform()->position());
    closeQuarters(intent, eye, forward, moves.aimPoint, foes);
  }
  unstick(intent, feet, glm::length(intent.move) > 0.1f);
  apply(intent, forward);
  const float now = engine::Time::time();
  // Shares its timer with report(), and only the logging below is skipped; the input has already
  // been applied.
  if (now < nextReport_) return;
  nextReport_ = now + 2.0f;
  char line[256];
  const weaponselector* inventory = weaponselector::Instance();
  const std::vector<Rotwalk::RotwalkZombieStateManager*> out = ZombieAutoplay::livingZombies();
  std::string nearest;
  float best = 1e9f;
  for (const auto* z : out) {
    const Vec3 p = z->transform()->position();
    // Also skips equal distances, so the first of two equally near zombies is the one logged.
    if (glm::distance(p, feet) >= best) continue;
    best = glm::distance(p, feet);
    char where[112];
    std::snprintf(where, sizeof where, ", nearest at (%.1f, %.1f, %.1f) %.0f m, state %d", p.x, p.y, p.z, best,
                  static_cast<int>(z->currentZombieState));
    nearest = where;
  }
  std::snprintf(line, sizeof line, "autoplay: at (%.1f, %.1f, %.1f) hp %.0f ammo %d, %zu zombies out%s%s", feet.x, feet.y,
                feet.z, body->hitpoints, inventory ? inventory->currentammo : -1, out.size(), nearest.c_str(),
                intent.fire ? ", firing" : "");
  engine::Log::info(line);
}

// Overwrites both flags of the Intent with the decision, so it has to run before apply().
void AutoplayPlayer::closeQuarters(Intent& intent, const Vec3& eye, const Vec3& forward, const Vec3& target,
                                   const std::vector<Vec3>& foes) {
  const AutoplayCloseCombat::Moves moves = closeCombat_.decide(eye, forward, target, foes);
  intent.grenade = moves.grenade;
  intent.melee = moves.melee;
  if (moves.grenade) engine::Log::info("autoplay: grenade at a group");
  if (moves.melee) engine::Log::info("autoplay: strike");
}

void AutoplayPlayer::letGo() {
  // Clears the input once per stop rather than on every idle frame, so input scripted by others
  // while the player is dead or paused is left alone.
  if (!holding_) return;
  InputScript::clear();
  holding_ = false;
  // The view may move before play resumes, and the difference to an old angle would pass for a
  // fast turn.
  haveLastLook_ = false;
}

// No update follows once the component is off, so a held button would otherwise stay down.
void AutoplayPlayer::onDisable() { letGo(); }

}  // namespace autoplay
