#include "Rotwalk/RotwalkZombieHealth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Rotwalk/Healthbar.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieMath.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"

namespace Rotwalk {

namespace {
constexpr float kRagdollForce = 500.0f;
constexpr float kRagdollRadius = 10.0f;
constexpr float kHitSpeed = 2.0f;
constexpr float kHitRunBlend = 2.0f;
constexpr float kWalkBlend = 1.0f;
// How far past the point where a shot meets the body it can still be inside the zombie.
constexpr float kBodyDepth = 0.8f;
}  // namespace

int RotwalkZombieHealth::levelHealth(int fallback) {
  const LevelManager* level = LevelManager::Instance();
  if (!level) return fallback;
  // Levels count from one and the table from zero, so level 1 reads entry 0.
  return LevelTable::valueOr(level->ZombiesHealth, level->currentLevel - 1, "LevelManager.ZombiesHealth", fallback);
}

void RotwalkZombieHealth::Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav,
                                     engine::Animator* anim) {
  ZombieBehaviour::Initialize(mgr, nav, anim);
  // Without a zombie level (the test range, other modes) the template's own health stands.
  Health = levelHealth(Health);
  CurrentHealth = static_cast<float>(Health);
  if (ragdollShare > 0.0f && engine::Random::value() < ragdollShare) _DeathType = DeathType::Ragdoll;
}

bool RotwalkZombieHealth::headStruck(const engine::Vec3& origin, const engine::Vec3& direction, float distance) const {
  // The head's collider stays out of the physics world while the zombie lives (the root capsule
  // takes the shots), so the shot is tested against its sphere here.
  engine::Animator* anim = _anim.get();
  engine::Transform* head = anim ? anim->getBoneTransform(engine::HumanBone::Head) : nullptr;
  const auto* sphere = head ? head->gameObject()->getComponent<engine::SphereCollider>() : nullptr;
  if (!sphere) return false;
  const engine::Vec3 scale = head->lossyScale();
  const float r = sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const engine::Vec3 toCentre = head->transformPoint(sphere->center) - origin;
  const float along = glm::dot(toCentre, direction);
  // Past the far side of the body the ray has left this zombie.
  if (along < 0.0f || along > distance + kBodyDepth) return false;
  const engine::Vec3 off = toCentre - direction * along;
  return glm::dot(off, off) <= r * r;
}

engine::Vec3 RotwalkZombieHealth::ragdollCentre() const {
  // Just behind and below the chest, so the body is thrown back and off its feet.
  engine::Transform* self = _mgr->transform();
  engine::Animator* anim = _anim.get();
  engine::Transform* chest = anim ? anim->getBoneTransform(engine::HumanBone::Chest) : nullptr;
  // Without a chest bone, a point one unit above the root stands in, which puts the centre half a
  // unit up and half a unit behind.
  const engine::Vec3 at = chest ? chest->position() : self->position() + engine::math::kUp;
  return at - self->forward() * 0.5f - engine::math::kUp * 0.5f;
}

void RotwalkZombieHealth::onDamage(float amt) {
  CurrentHealth -= amt;
  if (Healthbar* bar = healthBar.get()) bar->startRoutine(bar->LerpSlider());
  // The meal ends before a killing hit's death: ending it after would set the dead zombie
  // patrolling again on its death controller.
  if (CurrentHealth <= 0.0f && _mgr->eatingBehaviour.isEating) _mgr->eatingBehaviour.ExitEatBehaviour();
  if (CurrentHealth <= 0.0f) {
    if (_DeathType == DeathType::Ragdoll) _mgr->PerformRagdollDeath(kRagdollForce, ragdollCentre(), kRagdollRadius);
    else _mgr->Die();
  } else {
    HitReaction();
  }
  _mgr->ZombieSFX.PlayRandom(_mgr->ZombieSFX._hurtSFX);
  if (_mgr->eatingBehaviour.isEating) _mgr->eatingBehaviour.ExitEatBehaviour();
}

void RotwalkZombieHealth::HitReaction() {
  const float now = engine::Time::time();
  // Only the reaction is limited, not the damage: after one at 10 s, a hit at 11.5 s plays none
  // and a hit at 12 s plays the next.
  if (now < lastplay + hitReactionDelay) return;
  if (engine::Animator* anim = _anim.get()) {
    anim->setTrigger("HitReaction");
    anim->setInt("HitID", i);
  }
  if (lookAtCameraOnHit) {
    if (engine::Camera* cam = engine::Engine::current().module<engine::RenderModule>().mainCamera())
      ZombieMath::face(*_mgr->transform(), cam->transform()->position());
  }
  cooldown = false;
  // Runs from 1, not 0: with three reactions the IDs go 1, 2, 3, 1.
  i = i < hitReactionsAvailable ? i + 1 : 1;
  lastplay = now;
}

void RotwalkZombieHealth::ZombieGotHit() {
  engine::NavMeshAgent* nav = _nav.get();
  engine::Animator* anim = _anim.get();
  if (!nav || _mgr->currentZombieState == ZombieStates::Die) return;
  // The animator's bool decides whether the zombie is held; without an animator it counts as free.
  DisableMotion = anim && anim->getBool("DisableMotion");
  if (DisableMotion) {
    if (nav->remainingDistance() > nav->stoppingDistance && _mgr->currentZombieState == ZombieStates::Chasing &&
        !_mgr->attackBehaviour.isattackStart) {
      _mgr->zombieSpeed = kHitSpeed;
      nav->speed = kHitSpeed;
      // Zeroed on each held tick of a chase, so the pause is in effect measured from the moment
      // the animator lets go.
      _timer = 0.0f;
      cooldown = true;
      nav->setIsStopped(false);
      if (anim) anim->setFloat("Vertical", kHitRunBlend);
    } else if (CurrentHealth > 0.0f && _mgr->currentZombieState == ZombieStates::Attacking) {
      _mgr->attackBehaviour.Attack();
    }
  } else if (anim) {
    anim->setFloat("Vertical", kWalkBlend);
  }
  // Counts up to _cooldownTimer while cooldown is set; otherwise both are cleared, ready for the
  // next hit.
  if (_timer < _cooldownTimer && cooldown) {
    _timer += engine::Time::deltaTime();
  } else {
    _timer = 0.0f;
    cooldown = false;
  }
}

engine::Routine RotwalkZombieHealth::FadeOnDeath() {
  co_await engine::wait(fadeDelay);
  // Stops the animation so the body holds its last pose during the fade.
  if (engine::Animator* anim = _anim.get()) anim->setEnabled(false);
  float alpha = 1.0f;
  float et = 0.0f;
  for (;;) {
    // Tested before the division below, so a fadeDuration of 0 destroys the zombie at once.
    if (et >= fadeDuration) {
      engine::destroy(_mgr->gameObject());
      co_return;
    }
    // The share grows with time: with fadeDuration 0.5, et 0.1 gives 0.2 and takes alpha from 1 to
    // 0.8. One alpha serves all renderers, so the parts fade together.
    alpha += (0.0f - alpha) * std::clamp(et / fadeDuration, 0.0f, 1.0f);
    // Each part keeps its own colour and only loses opacity (flat-coloured bodies have no
    // texture for a white tint to show through).
    for (const auto& r : allRenderers) {
      if (engine::MeshRenderer* renderer = r.get()) {
        engine::Color c = renderer->material().color();
        c.a = alpha;
        renderer->material().setColor(c);
      }
    }
    et += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
}

}  // namespace Rotwalk
