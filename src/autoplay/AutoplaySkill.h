#pragma once
// How good a hand the built-in player has: how soon it reacts to a soldier coming into view, how
// far off its first aim lands and how fast that settles, how fast its thumb can turn the view,
// and the habits (head shots, early reloads, quick cover) that set a practised player apart.
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace autoplay {

struct SkillProfile {
  /// Seconds from a soldier showing to the first move onto it, drawn evenly between the two.
  float reactionMin = 0.0f, reactionMax = 0.0f;
  /// Aim error in degrees right after reacting, the error it settles at, and the seconds of
  /// tracking that take it most (1/e) of the way down.
  float aimErrorStart = 0.0f, aimErrorFloor = 0.0f, aimSettleSeconds = 1.0f;
  /// Seconds the wobble of the aim keeps one direction before it drifts to another.
  float wobbleSeconds = 0.4f;
  /// Fastest turn of the view in degrees per second; 0: no limit.
  float turnRate = 0.0f;
  bool aimsForHead = true;
  bool reloadsEarly = true;
  /// Seconds an empty magazine is stared at before the player heads for cover.
  float coverDelay = 0.0f;

  /// The built-in player as it always was: no delay, no error, no limit.
  bool perfect() const { return reactionMax <= 0.0f && aimErrorStart <= 0.0f && turnRate <= 0.0f; }
};

/// "novice", "average" or "expert"; nothing for any other name.
std::optional<SkillProfile> skillNamed(const std::string& name);

/// The human side of the aim, frame by frame. Its draws come from its own generator seeded
/// from the run's seed, so a run plays the same every time and the game's own random stream
/// (which a replay reproduces without the autoplay) is left alone.
class HumanAim {
 public:
  HumanAim() = default;
  HumanAim(const SkillProfile& profile, uint32_t seed) : profile_(profile), rng_(seed ^ 0x5eedA11Du) {}

  const SkillProfile& profile() const { return profile_; }
  /// Whether the player has reacted to `target` at time `now`, given whether it shows. A target
  /// that goes out of sight, or a new one, starts a new reaction.
  bool reacted(const void* target, bool visible, float now);
  /// The aim error in degrees at `now` while tracking the reacted-to target.
  float aimError(float now) const;
  /// `yaw` and `pitch` (degrees) moved off by the aim error at `now`, times `scale` (a scope
  /// shrinks a hand's error as it narrows the view).
  engine::Vec2 misaim(float yaw, float pitch, float now, float scale = 1.0f);
  /// The look target to push for, `wanted` limited so that a look closing `gain` of the way
  /// to it per frame turns from `from` no faster than the turn rate in a frame of `dt` seconds.
  float capTurn(float from, float wanted, float dt, float gain) const;
  /// Whether to head for cover with an empty magazine at `now`: after the cover delay.
  bool coverDue(bool dry, float now);

 private:
  SkillProfile profile_;
  engine::RandomGenerator rng_;
  const void* target_ = nullptr;
  bool seen_ = false;
  float reactAt_ = 0.0f;
  engine::Vec2 wobble_{0.0f};
  float wobbleUntil_ = -1.0f;
  std::optional<float> dryAt_;
};

}  // namespace autoplay
