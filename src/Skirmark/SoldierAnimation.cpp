/*
 * Drives two animator controllers and then bends the chest over the pose they leave. Each
 * lateUpdate first refreshes the ground velocity, which driveLegs turns into a gait and a clip
 * pace; driveUpper then picks the arm pose and fires one-shots, and aimChest comes last. Values
 * remembered from the previous frame (state, shot count, health) turn lasting conditions into
 * single triggers.
 */
#include "Skirmark/SoldierAnimation.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "Skirmark/BaseScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/GroundVelocity.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"

namespace Skirmark {

namespace {

// Values of the legs' "Gait" and the upper body's "Upper" (content/anim/soldiers/).
enum Gait { Idle, Walk, Run, WalkBack, StrafeLeft, StrafeRight, CrouchIdle, CrouchWalk, Cover };
// Both lists reach the controllers as plain integers, so reordering them changes which pose is
// asked for.
enum Upper { Carry, Aim, Reload };

// Seconds for the aim to take hold of the chest, or to let it go.
constexpr float kAimBlend = 0.2f;

// These states raise the gun even when the soldier is not aware of a target; states not listed,
// Stagger among them, leave it carried.
bool fighting(SoldierState s) {
  switch (s) {
    case SoldierState::Engage:
    case SoldierState::Advance:
    case SoldierState::SeekCover:
    case SoldierState::InCover:
    case SoldierState::Dodge:
    case SoldierState::Retreat:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SoldierAnimation::reflect(engine::TypeBuilder<SoldierAnimation>& t) {
  t.field("legs", &SoldierAnimation::legs)
      .field("upper", &SoldierAnimation::upper)
      .field("chest", &SoldierAnimation::chest)
      .field("walkClipSpeed", &SoldierAnimation::walkClipSpeed)
      .field("runClipSpeed", &SoldierAnimation::runClipSpeed)
      .field("backClipSpeed", &SoldierAnimation::backClipSpeed)
      .field("strafeClipSpeed", &SoldierAnimation::strafeClipSpeed)
      .field("crouchClipSpeed", &SoldierAnimation::crouchClipSpeed)
      .field("reloadClipLength", &SoldierAnimation::reloadClipLength)
      .field("standBelow", &SoldierAnimation::standBelow)
      .field("runFrom", &SoldierAnimation::runFrom)
      .field("maxAimYaw", &SoldierAnimation::maxAimYaw)
      .field("maxAimPitch", &SoldierAnimation::maxAimPitch)
      .field("halfRateFrom", &SoldierAnimation::halfRateFrom)
      .field("thirdRateFrom", &SoldierAnimation::thirdRateFrom);
}

void SoldierAnimation::awake() {
  mind_ = getComponent<BaseScript>();
  health_ = getComponent<HealthScript>();
  target_ = getComponent<TargetScript>();
  gun_ = gameObject()->getComponentInChildren<GunScript>(true);
  // Starting from the real health lets a hit before the first lateUpdate cause a flinch; from 0,
  // no drop would show.
  if (health_) lastHealth_ = health_->health;
  // Spreads the soldiers that step less often over the frames.
  static int nextPhase = 0;
  phase_ = nextPhase++;
}

void SoldierAnimation::pickUpdateRate() {
  const engine::Camera* eye = engine::Camera::main();
  // Without a main camera the distance counts as 0, as if the soldier stood right at the eye.
  const float d = eye ? glm::distance(eye->transform()->position(), transform()->position()) : 0.0f;
  const int interval = engine::stepIntervalAt(d, halfRateFrom, thirdRateFrom);
  if (legs) legs->setUpdateInterval(interval, phase_);
  if (upper) upper->setUpdateInterval(interval, phase_);
}

void SoldierAnimation::lateUpdate() {
  if (!legs || !legs->enabled() || (health_ && !health_->alive())) return;
  const float dt = engine::Time::deltaTime();
  // A paused frame has no time step to measure a velocity over.
  if (dt <= 0.0f) return;
  ground_.update(transform()->position(), dt);
  pickUpdateRate();
  driveLegs();
  driveUpper();
  aimChest(dt);
}

void SoldierAnimation::driveLegs() {
  const engine::Vec3 local = transform()->inverseTransformDirection(ground_.value());
  const float speed = glm::length(engine::Vec3(local.x, 0.0f, local.z));
  const SoldierState state = mind_ ? mind_->state() : SoldierState::Idle;
  const bool crouched = mind_ && mind_->crouched();
  float clipSpeed = 0.0f;
  if (crouched) {
    gait_ = speed < standBelow ? (state == SoldierState::InCover ? Cover : CrouchIdle) : CrouchWalk;
    clipSpeed = crouchClipSpeed;
  } else if (speed < standBelow) {
    gait_ = Idle;
  } else {
    // Heading is 0 straight ahead, positive to the right. Up to 50 degrees either way is forward,
    // from 130 on is backward, and the band between is a strafe.
    const float heading = std::atan2(local.x, local.z) * engine::math::kRad2Deg;
    if (std::abs(heading) <= 50.0f) {
      // A soldier already running keeps running down to 85% of the threshold (1.9 becomes 1.615
      // m/s), so a speed hovering near it does not flip the gait every frame.
      const bool run = speed > (gait_ == Run ? runFrom * 0.85f : runFrom);
      gait_ = run ? Run : Walk;
      clipSpeed = run ? runClipSpeed : walkClipSpeed;
    } else if (std::abs(heading) >= 130.0f) {
      gait_ = WalkBack;
      clipSpeed = backClipSpeed;
    } else {
      gait_ = heading > 0.0f ? StrafeRight : StrafeLeft;
      clipSpeed = strafeClipSpeed;
    }
  }
  legs->setInt("Gait", gait_);
  // Running at 2.7 m/s with a 3.6 m/s clip plays it at 0.75. Standing idle has no clip speed and
  // plays at 1.
  legs->setFloat("MoveScale", clipSpeed > 0.0f ? speed / clipSpeed : 1.0f);

  // One-shots: a dodge steps to the side it moves to once it has started moving.
  if (state != lastState_) {
    if (state == SoldierState::Stagger) {
      legs->setTrigger("Stagger");
      if (upper) upper->setTrigger("Stagger");
    }
    // Set on entering a dodge and cleared by any other state change, so a dodge that never moves
    // sideways leaves no late step behind.
    stepPending_ = state == SoldierState::Dodge;
  }
  if (stepPending_ && std::abs(local.x) > 0.5f) {
    legs->setTrigger(local.x > 0.0f ? "StepRight" : "StepLeft");
    stepPending_ = false;
  }
  lastState_ = state;
}

void SoldierAnimation::driveUpper() {
  if (!upper || !upper->enabled()) return;
  const bool reloading = gun_ && gun_->reloading();
  const bool aware = target_ && target_->aware() && target_->target();
  // Reloading wins over aiming, and aiming over carrying.
  const int mode = reloading ? Reload : (aware || (mind_ && fighting(mind_->state()))) ? Aim : Carry;
  upper->setInt("Upper", mode);
  // Stretches the clip to fill the gun's reload: 2.2 s of clip over a 4.4 s reload plays at half
  // speed.
  if (gun_ && gun_->reloadTime > 0.0f) upper->setFloat("ReloadScale", reloadClipLength / gun_->reloadTime);
  // Compares counts, so several shots within one frame give a single Fire.
  if (gun_ && gun_->shotsFired() != lastShots_) {
    lastShots_ = gun_->shotsFired();
    upper->setTrigger("Fire");
  }
  if (health_ && health_->health < lastHealth_ && !(mind_ && mind_->state() == SoldierState::Stagger)) {
    upper->setInt("HitDir", hitSide());
    upper->setTrigger("Flinch");
  }
  // Also updated during a stagger, so damage taken then does not cause a flinch once it ends.
  if (health_) lastHealth_ = health_->health;
}

int SoldierAnimation::hitSide() const {
  if (!target_) return 0;
  const engine::Vec3 from = target_->target() ? target_->target()->position() : target_->lastKnownPosition();
  const engine::Vec3 local = transform()->inverseTransformPoint(from);
  // The larger axis decides, ties going to front or back: an attacker at x -3, z 1 is on the left
  // (2).
  if (std::abs(local.z) >= std::abs(local.x)) return local.z >= 0.0f ? 0 : 1;
  return local.x < 0.0f ? 2 : 3;
}

void SoldierAnimation::aimChest(float dt) {
  if (!chest) return;
  const bool aiming = upper && upper->enabled() && target_ && target_->target() && target_->aware() &&
                      !(gun_ && gun_->reloading());
  // The weight moves by 5 per second, so after 0.1 s of aiming the chest makes half the turn. It
  // falls the same way when a reload starts.
  aimWeight_ = engine::math::moveTowards(aimWeight_, aiming ? 1.0f : 0.0f, dt / kAimBlend);
  if (aimWeight_ <= 0.0f || !target_->target()) return;
  const engine::Vec3 to = target_->aimPoint() - chest->position();
  if (glm::length2(to) < 1e-4f) return;
  // Turn about the vertical first (limited by how far a waist turns), then pitch.
  const engine::Vec3 flatTo = engine::math::projectOnPlane(to, engine::math::kUp);
  const engine::Vec3 flatChest = engine::math::projectOnPlane(chest->forward(), engine::math::kUp);
  const engine::Vec3 flatHips = engine::math::projectOnPlane(transform()->forward(), engine::math::kUp);
  // A target straight above or below, or a chest pointing straight up or down, has no heading to
  // turn by.
  if (glm::length2(flatTo) < 1e-6f || glm::length2(flatChest) < 1e-6f) return;
  const float wanted = engine::math::signedAngle(flatHips, flatTo, engine::math::kUp);
  // The limit counts from the hips, not from where the clip holds the chest: a target at 150
  // degrees is cut to 110, and a chest already at 20 turns 90 more.
  const float limited = engine::math::clampAngle(wanted, -maxAimYaw, maxAimYaw);
  const float have = engine::math::signedAngle(flatHips, flatChest, engine::math::kUp);
  const engine::Quat yaw = engine::math::angleAxis(engine::math::deltaAngle(have, limited), engine::math::kUp);
  const engine::Vec3 turned = yaw * chest->forward();
  const float pitchWanted = std::atan2(to.y, glm::length(flatTo)) * engine::math::kRad2Deg;
  const float pitchHave = std::atan2(turned.y, glm::length(engine::math::projectOnPlane(turned, engine::math::kUp))) *
                          engine::math::kRad2Deg;
  // Only the wanted pitch is clamped, then the pitch the clip already gives is taken off: 80
  // wanted becomes 60, less 10 held, leaves 50.
  const float pitch = engine::math::clampAngle(pitchWanted, -maxAimPitch, maxAimPitch) - pitchHave;
  const engine::Vec3 side = glm::normalize(glm::cross(engine::math::kUp, engine::math::projectOnPlane(turned, engine::math::kUp)));
  // A positive turn about this sideways axis tips the chest down, hence the minus sign to raise
  // it.
  const engine::Quat tilt = engine::math::angleAxis(-pitch, side);
  // Yaw applies first, because the tilt axis was taken from the already turned direction.
  const engine::Quat full = tilt * yaw;
  chest->setRotation(engine::math::slerp(engine::Quat(1, 0, 0, 0), full, aimWeight_) * chest->rotation());
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::SoldierAnimation, "Skirmark.SoldierAnimation");
