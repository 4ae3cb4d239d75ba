/*
 * Moves a fired bullet by casting a ray as long as the coming step, so a fast bullet cannot skip
 * over a thin collider between frames. awake runs the first step at once and starts the lifetime
 * countdown; update repeats the step until a hit starts damageRoutine, which delivers damage,
 * marks the surface, turns the component off and pushes the struck body a frame later. Static
 * references carry the shooter and the bullet to the code that receives the damage, so they must
 * be set before the damage message goes out.
 */
#include "Skirmark/BulletScript.h"

#include <glm/gtx/norm.hpp>

#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/playercontroller.h"

namespace Skirmark {

engine::Ref<engine::Transform> BulletScript::dir;
engine::Ref<engine::GameObject> BulletScript::striking;
engine::Ref<engine::GameObject> BulletScript::lastPlayerHitBy;

// shooter is not listed here because GunScript::fireOnce assigns it on the bullet it spawns.
void BulletScript::reflect(engine::TypeBuilder<BulletScript>& t) {
  t.field("damageMethodName", &BulletScript::damageMethodName)
      .field("speed", &BulletScript::speed)
      .field("layerMask", &BulletScript::layerMask)
      .field("maxLifeTime", &BulletScript::maxLifeTime)
      .field("damage", &BulletScript::damage)
      .field("bulletForce", &BulletScript::bulletForce)
      .field("hitEffect", &BulletScript::hitEffect)
      .field("hitEffectDestroyTime", &BulletScript::hitEffectDestroyTime)
      .field("hitEffectTag", &BulletScript::hitEffectTag)
      .field("missEffect", &BulletScript::missEffect)
      .field("missEffectDestroyTime", &BulletScript::missEffectDestroyTime)
      .field("timeToDestroyAfterHitting", &BulletScript::timeToDestroyAfterHitting)
      .field("homingTrackingSpeed", &BulletScript::homingTrackingSpeed)
      .field("minDistToDetonate", &BulletScript::minDistToDetonate)
      .field("friendlyTag", &BulletScript::friendlyTag)
      .message("SetDistToDetonate", &BulletScript::SetDistToDetonate);
}

void BulletScript::SetAsHoming(engine::Transform* newTarget) {
  target = newTarget;
  // The range is kept squared so flightStep can compare it with length2: 0.5 becomes 0.25. This
  // overwrites an earlier SetDistToDetonate, so call that one afterwards.
  minDistToDetonateSqr = minDistToDetonate * minDistToDetonate;
}

void BulletScript::SetDistToDetonate(float distance) { minDistToDetonateSqr = distance * distance; }

void BulletScript::awake() {
  // flightStep uses this cached pointer, so it must be set first.
  myTransform = transform();
  flightStep();
  startRoutine(lifeTime());
  applyDifficulty();
}

void BulletScript::applyDifficulty() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  // These two modes keep the damage set on the bullet. Elsewhere a known difficulty replaces it
  // outright, so 16 becomes 0.5 on Easy, and an unknown difficulty leaves it alone.
  if (mode == "TeamDeath" || mode == PlayModes::Zombie) return;
  const std::string difficulty = GameKeys::get(GameKeys::Difficulty);
  if (difficulty == "Easy") damage = 0.5f;
  else if (difficulty == "Medium") damage = 1.5f;
  else if (difficulty == "Hard") damage = 3.0f;
}

void BulletScript::update() { flightStep(); }

void BulletScript::flightStep() {
  const float dt = engine::Time::deltaTime();
  // At speed 1000 and a 0.02 s frame the step, and so the ray, is 20 units long.
  const float step = speed * dt;
  const engine::Vec3 forward = myTransform->forward();
  // A frame of zero length (paused play) tests nothing and moves nothing.
  if (step > 0.0f && engine::Physics::raycast(myTransform->position(), forward, hit, step, layerMask, false)) {
    myTransform->setPosition(hit.point);
    startRoutine(damageRoutine());
  } else {
    hit = {};
    myTransform->setPosition(myTransform->position() + forward * step);
  }
  if (!target) return;
  const engine::Vec3 toTarget = target->position() - myTransform->position();
  // A zero vector has no direction to look along, so a bullet exactly on its target keeps its
  // rotation.
  if (glm::length2(toTarget) > 0.0f) {
    const engine::Quat look = engine::math::lookRotation(toTarget);
    // Turns by a fraction of the remaining angle: speed 3 over a 0.02 s frame closes 6 percent of
    // it.
    myTransform->setRotation(engine::math::slerp(myTransform->rotation(), look, homingTrackingSpeed * dt));
  }
  // Measured after the move. This ending spawns hitEffect and destroys the bullet without starting
  // damageRoutine.
  if (glm::length2(target->position() - myTransform->position()) < minDistToDetonateSqr) {
    if (hitEffect) engine::instantiate(hitEffect.get(), myTransform->position(), myTransform->rotation());
    engine::destroy(gameObject());
  }
}

engine::Routine BulletScript::damageRoutine() {
  // The record of this hit; a later flight step must not change what the routine delivers.
  const engine::RaycastHit struck = hit;
  // This reference is tested again after the frame wait, by which time the struck object may have
  // been destroyed.
  const engine::Ref<engine::Collider> struckCollider(struck.collider);
  engine::GameObject* other = struck.collider ? struck.collider->gameObject() : nullptr;
  playercontroller* player = other ? other->getComponent<playercontroller>() : nullptr;
  if (other) {
    // An empty friendlyTag exempts nobody. A friendly object is spared the damage but still gets
    // the mark and the push.
    if (friendlyTag.empty() || !other->compareTag(friendlyTag)) {
      if (player) {
        lastPlayerHitBy = shooter;
        player->Damage(damage);
      }
      dir = myTransform;
      // Valid only during the sendMessage call; HealthScript::Damage copies it there, because it
      // is cleared right after.
      striking = shooter;
      other->sendMessage(engine::Name(damageMethodName), engine::Value(damage), false);
      striking.reset();
    }
    // The player's capsule is just in front of the camera: a mark there would hang in the view.
    if (!player) markHit(*other, struck);
  }
  // With the component off, update makes no more flight steps, so the spent bullet cannot strike
  // again while it waits to be destroyed.
  setEnabled(false);
  // Spent: the streak would otherwise hang at the hit for half a second, in the player's face
  // when the player was hit.
  if (auto* streak = getComponent<engine::MeshRenderer>()) streak->setEnabled(false);
  // If the hit killed a soldier, KillAI has by now made its ragdoll bodies non-kinematic, so the
  // impulse can move them.
  co_await engine::nextFrame();
  if (struckCollider) {
    if (engine::Rigidbody* body = struckCollider->attachedRigidbody())
      body->addForceAtPosition(myTransform->forward() * bulletForce, struck.point, engine::ForceMode::Impulse);
  }
  engine::destroy(gameObject(), timeToDestroyAfterHitting);
}

void BulletScript::markHit(engine::GameObject& other, const engine::RaycastHit& struck) const {
  // A tagged object without a hitEffect falls through to missEffect.
  if (other.compareTag(hitEffectTag) && hitEffect) {
    engine::GameObject* fx = engine::instantiate(hitEffect.get(), struck.point, myTransform->rotation());
    engine::destroy(fx, hitEffectDestroyTime);
  } else if (missEffect) {
    // Lifted 0.01 off the surface along its normal so the mark does not sink into it or flicker
    // against it.
    engine::GameObject* fx = engine::instantiate(missEffect.get(), struck.point + struck.normal * 0.01f,
                                                 engine::math::lookRotation(struck.normal));
    engine::destroy(fx, missEffectDestroyTime);
  }
}

engine::Routine BulletScript::lifeTime() {
  co_await engine::wait(maxLifeTime);
  // A homing bullet that runs out of time bursts where it is; a plain one just disappears.
  if (target && hitEffect) engine::instantiate(hitEffect.get(), myTransform->position(), myTransform->rotation());
  engine::destroy(gameObject());
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::BulletScript, "Skirmark.BulletScript");
