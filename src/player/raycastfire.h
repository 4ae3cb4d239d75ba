#pragma once
#include "player/PlayerShotReceiver.h"
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

/// The player's one hit-scan firer, on an object aligned with the view: its position is the ray
/// origin, its axes the aim. The active weapon writes its stats here and fires through it.
class raycastfire : public engine::Component {
 public:
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;
  /// Layers the ray can hit, a bit per layer.
  int mask = ~0;
  int projectilecount = 1;
  /// Largest offset along the up and right axes per unit of forward.
  float inaccuracy = 0.1f;
  engine::Ref<engine::GameObject> linetemplate;
  engine::Ref<engine::Transform> currentmuzzle;
  engine::Ref<engine::GameObject> impactnormal;
  engine::Ref<engine::GameObject> impactDirt;
  engine::Ref<engine::GameObject> impactwood;
  engine::Ref<engine::GameObject> impactblood;
  engine::Ref<engine::GameObject> impactmetal;
  engine::Ref<engine::GameObject> impactmelee;
  engine::Ref<engine::GameObject> ZombieBlood;
  // Declared for content; no shot places them.
  engine::Ref<engine::GameObject> impactwater;
  engine::Ref<engine::GameObject> impactglass;
  engine::Ref<engine::GameObject> impactnodecal;

  static void reflect(engine::TypeBuilder<raycastfire>& t);

  /// `projectilecount` spread rays in this frame (none below 1).
  void fire();
  /// One spread ray with its push, tracer, impact and damage.
  void firebullet();
  /// One short punch ray with fixed spread, reach, push and damage; no tracer.
  void fireMelee();
  /// Whether the unspread aim ray, within range, rests on an enemy's hit box.
  bool aimsAtEnemy(float* distance = nullptr) const;

 private:
  /// Casts along a spread forward axis; false when nothing is in reach.
  bool cast(float spread, float reach);
  void pushBody(float strength) const;
  void drawTracer() const;
  /// Clones `effect` at the hit point turned to `rotation`, spun about its up axis, attached.
  void placeImpact(engine::GameObject* effect, const engine::Quat& rotation) const;
  engine::Quat normalRotation() const;
  engine::Quat metalRotation() const;
  bool surfaceImpact(const std::string& tag);
  void damageTarget();

  engine::RaycastHit hit;
  engine::GameObject* hitObject_ = nullptr;
  /// The spread direction of the last cast.
  engine::Vec3 shotDirection_{0.0f};
};
