#pragma once
#include "platform/core/Component.h"

namespace Skirmark {

class HealthScript;
class SoldierSenses;

/// What a soldier fights: picks the nearest living member of the other side, sees it through
/// a view cone and a line of sight, and becomes aware after its reaction time or at once when
/// it is shot.
class TargetScript : public engine::Component {
 public:
  /// Full width of the view cone, degrees.
  float viewAngle = 130.0f;
  float sightRange = 70.0f;
  /// Seconds of continuous sight before an unaware soldier reacts.
  float reactionTime = 1.2f;
  float eyeHeight = 1.6f;
  /// Layers that block sight (level geometry).
  int sightBlockMask = (1 << 0) | (1 << 10);
  /// Seconds between choices of the nearest enemy.
  float retargetInterval = 0.5f;
  /// Seconds between line-of-sight tests; what was seen holds in between.
  float sightInterval = 0.1f;
  /// Extra reaction per metre of distance: a far shape takes longer to make out.
  float reactionPerMetre = 0.01f;
  /// Reaction time is multiplied by this while the soldier is alert (heard or told of an enemy).
  float alertReaction = 0.35f;

  /// Makes the soldier aware of its enemy; `fromDamage` skips the reaction time. True when it
  /// has a target.
  bool CheckForLOSAwareness(bool fromDamage);
  /// Told where to look (team deathmatch's orders): aware, and moving on `point` as the last
  /// known place of its enemy until it sees one.
  void HeadFor(const engine::Vec3& point);
  /// The enemy being fought, null when there is none.
  engine::Transform* target() const { return target_.get(); }
  bool aware() const { return aware_; }
  /// The target is in sight this frame.
  bool canSeeTarget() const { return seen_; }
  /// Where the target was last seen (or where it stood when the soldier was shot).
  engine::Vec3 lastKnownPosition() const { return lastKnown_; }
  /// The point to shoot at on the target's body.
  engine::Vec3 aimPoint() const;
  engine::Vec3 eyePosition() const;
  /// True when nothing of the level stands between `from` and the target's aim point.
  bool clearLine(const engine::Vec3& from) const;
  /// Seconds of continuous sight this soldier needs now to react to a target `distance` away.
  float reactionAt(float distance) const;
  /// The enemy got away: the soldier is no longer aware of it until it senses it again.
  void forget();
  /// The point to shoot at on any soldier or the player.
  static engine::Vec3 aimPointOf(const engine::Transform* body);

  static void reflect(engine::TypeBuilder<TargetScript>& t);
  void awake() override;
  void update() override;

 private:
  void chooseTarget();
  bool hostile(const HealthScript& other) const;
  bool inView(const engine::Vec3& point) const;
  /// The body's aim point, or its head when only the head shows over cover.
  bool findVisiblePoint();

  engine::Ref<engine::Transform> target_;
  engine::Ref<HealthScript> health_;
  engine::Ref<SoldierSenses> senses_;
  /// Only the head showed at the last sight test.
  bool headOnly_ = false;
  engine::Vec3 lastKnown_{0.0f};
  float sinceRetarget_ = 1e9f;
  float seenFor_ = 0.0f;
  float sinceSight_ = 0.0f;
  /// The target the last sight test was about: a new one is looked at at once.
  const engine::Transform* sightOf_ = nullptr;
  bool aware_ = false;
  bool seen_ = false;
};

}  // namespace Skirmark
