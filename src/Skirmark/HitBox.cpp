/*
 * Passes hits on one limb to the soldier's HealthScript, scaled by the limb's multiplier except
 * for single-hit damage. awake finds that script at the root of the hierarchy and marks head
 * limbs; without a script a hit is dropped. Beside the health change, short routines keep a
 * one-frame damage total and deliver the delayed push.
 */
#include "Skirmark/HitBox.h"

#include "Skirmark/HealthScript.h"
#include "game_flow/InGameProperties.h"
#include "platform/physics/Rigidbody.h"

namespace Skirmark {

void HitBox::reflect(engine::TypeBuilder<HitBox>& t) {
  // The casts pick the one-float overloads; the bare names would be ambiguous.
  t.field("HeadHitBox", &HitBox::HeadHitBox)
      .field("damageMultiplyer", &HitBox::damageMultiplyer)
      .field("myScript", &HitBox::myScript)
      .field("canDoSingleHealthBoxDamage", &HitBox::canDoSingleHealthBoxDamage)
      .field("damageTakenThisFrame", &HitBox::damageTakenThisFrame)
      .message("Damage", static_cast<void (HitBox::*)(float)>(&HitBox::Damage))
      .message("ApplyDamage", static_cast<void (HitBox::*)(float)>(&HitBox::ApplyDamage))
      .message("DamageByPlayer", &HitBox::DamageByPlayer)
      .message("SingleHitBoxDamage", &HitBox::SingleHitBoxDamage);
}

void HitBox::awake() {
  if (!myScript) myScript = transform()->root()->gameObject()->getComponent<HealthScript>();
  if (gameObject()->compareTag("Untagged")) gameObject()->setTag("HitBox");
  engine::Rigidbody* body = getComponent<engine::Rigidbody>();
  // The limb follows the animation until the soldier dies.
  if (body) body->setKinematic(true);
  // A head is known by its object's name, case-sensitively, and this replaces a multiplier set in
  // content: a 25-point shot becomes 2500.
  if (gameObject()->name().find("Head") != std::string::npos) {
    damageMultiplyer = 100.0f;
    HeadHitBox = true;
  }
  myRigidBody = body;
}

void HitBox::DamageByPlayer(float damage) {
  if (!myScript) return;
  const float m = damageMultiplyer * damage;
  startRoutine(recentDamage(m));
  if (HeadHitBox) {
    if (InGameProperties* hud = InGameProperties::Instance()) hud->HeadShotEvent();
  }
  myScript->DamageByPlayer(m);
}

void HitBox::Damage(float damage) {
  if (!myScript) return;
  const float m = damageMultiplyer * damage;
  startRoutine(recentDamage(m));
  myScript->Damage(m);
}

void HitBox::Damage(float damage, float force, const engine::Vec3& direction) {
  if (!myScript) return;
  const float m = damageMultiplyer * damage;
  startRoutine(push(direction * force));
  startRoutine(recentDamage(m));
  myScript->Damage(m);
}

void HitBox::SingleHitBoxDamage(float damage) {
  if (!myScript) return;
  if (canDoSingleHealthBoxDamage) {
    myScript->startRoutine(myScript->SingleHitDamage(damage));
  } else {
    myScript->Damage(damage);
  }
}

engine::Routine HitBox::recentDamage(float amount) {
  // Each hit takes back just its own share, so hits can overlap: 30 and 20 in one frame read 50,
  // then 0.
  damageTakenThisFrame += amount;
  co_await engine::nextFrame();
  damageTakenThisFrame -= amount;
}

// Takes the impulse by value because the coroutine outlives the caller's temporary. awake left the
// body kinematic, and such a body ignores impulses, so the push shows only if the limb has been
// released by then.
engine::Routine HitBox::push(engine::Vec3 impulse) {
  co_await engine::nextFrame();
  if (myRigidBody) myRigidBody->addForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::HitBox, "Skirmark.HitBox");
