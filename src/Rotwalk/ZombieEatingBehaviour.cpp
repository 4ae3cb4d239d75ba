/*
 * Runs a zombie's hunger as one meter shared by a long-running routine and a per-tick meal.
 * DepleteHunger counts `_timer` up to bellyFilledDuration, then drains currentHunger and raises
 * canEat; Eat refills the meter and ends the meal once it is within one point of Hunger.
 * ExitEatBehaviour zeroes the timer and lowers canEat, which starts the cycle again. isEating
 * links the two: while it is set, the routine neither counts nor drains.
 */
#include "Rotwalk/ZombieEatingBehaviour.h"

#include <algorithm>

#include "Rotwalk/RotwalkZombieFood.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/render/ParticleSystem.h"

namespace Rotwalk {

namespace {
constexpr float kFullCheckPeriod = 0.5f;
}  // namespace

void ZombieEatingBehaviour::Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav,
                                       engine::Animator* anim) {
  ZombieBehaviour::Initialize(mgr, nav, anim);
  _stateManager = mgr;
  currentHunger = Hunger;
  // Remembers the configured head tracking, so that a meal turns back on only what was on before
  // it.
  cacheHeadTrack = mgr->chaseBehaviour.useHeadTrack;
  if (!EatingPfx) return;
  engine::GameObject* effect = engine::instantiate(EatingPfx.get());
  if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->stop();
  attachEffect(effect);
}

void ZombieEatingBehaviour::attachEffect(engine::GameObject* effect) {
  eatingEffect_ = effect;
  engine::Animator* anim = _anim.get();
  engine::Transform* head = anim ? anim->getBoneTransform(engine::HumanBone::Head) : nullptr;
  effect->transform()->setParent(head ? head : _mgr->transform(), false);
  effect->transform()->setLocalPositionAndRotation(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
}

void ZombieEatingBehaviour::clampHunger() { currentHunger = std::clamp(currentHunger, 0.0f, std::max(Hunger, 0.0f)); }

engine::Routine ZombieEatingBehaviour::DepleteHunger() {
  for (;;) {
    if (!isEating && _timer < bellyFilledDuration) {
      // While the belly is full there is only time to count: a horde need not wake every frame.
      const float since = engine::Time::time();
      // The wait is cut to the time left: with 0.2 s remaining it asks for 0.2 s, not 0.5 s.
      // Elapsed time is measured across the wait because deltaTime covers a single frame.
      co_await engine::wait(std::min(kFullCheckPeriod, bellyFilledDuration - _timer));
      if (!isEating) _timer += engine::Time::time() - since;
      clampHunger();
      continue;
    }
    if (!isEating) {
      if (_timer >= bellyFilledDuration) {
        const float h = currentHunger - depletionRate * engine::Time::deltaTime();
        // The last point snaps to zero: 1.02 at a rate of 3 and a 0.02 s frame gives 0.96, stored
        // as 0.
        currentHunger = h > 1.0f ? h : 0.0f;
        canEat = true;
      } else {
        _timer += engine::Time::deltaTime();
      }
    }
    clampHunger();
    co_await engine::nextFrame();
  }
}

void ZombieEatingBehaviour::Eat() {
  if (currentHunger < Hunger && canEat) {
    StartEatBehaviour();
    // With Hunger at 100 the meal ends at 99, and the exit sets the meter to 100.
    if (currentHunger >= Hunger - 1.0f) ExitEatBehaviour();
  }
  clampHunger();
}

void ZombieEatingBehaviour::StartEatBehaviour() {
  currentHunger += replenishRate * engine::Time::deltaTime();
  isEating = true;
  engine::Animator* anim = _anim.get();
  if (anim) anim->setBool("Eating", true);
  if (engine::NavMeshAgent* nav = _nav.get()) nav->setIsStopped(true);
  if (cacheHeadTrack) _mgr->chaseBehaviour.useHeadTrack = false;
  engine::GameObject* effect = eatingEffect_.get();
  auto* particles = effect ? effect->getComponent<engine::ParticleSystem>() : nullptr;
  // This runs on every eating tick, so the effect starts only once the biting loop is showing and
  // nothing is playing yet.
  if (particles && anim && anim->currentStateInfo().isName("Biting Loop") && !particles->isPlaying())
    particles->play();
}

void ZombieEatingBehaviour::ExitEatBehaviour() {
  if (engine::Animator* anim = _anim.get()) anim->setBool("Eating", false);
  currentHunger = Hunger;
  if (engine::NavMeshAgent* nav = _nav.get()) nav->setIsStopped(false);
  _timer = 0.0f;
  canEat = false;
  _mgr->chaseBehaviour.currentChasingTargetTag.clear();
  _mgr->chaseBehaviour.targetPosition = nullptr;
  _mgr->currentZombieState = ZombieStates::Patrolling;
  isEating = false;
  if (engine::Transform* food = currentFoodSource.get()) {
    // The food is released before the reference is dropped, since currentFoodSource is the way to
    // reach it.
    if (auto* f = food->gameObject()->getComponent<RotwalkZombieFood>()) f->_availability = FoodAvailability::Available;
    currentFoodSource = nullptr;
  }
  if (cacheHeadTrack) _mgr->chaseBehaviour.useHeadTrack = true;
  if (engine::GameObject* effect = eatingEffect_.get())
    if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->stop();
  engine::Log::info("Belly Full");
}

void ZombieEatingBehaviour::Eatingparticle() {
  if (!EatingPfx) return;
  engine::GameObject* effect = engine::instantiate(EatingPfx.get());
  if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
  attachEffect(effect);
}

}  // namespace Rotwalk
