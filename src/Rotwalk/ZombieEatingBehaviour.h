#pragma once
#include <string>

#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace Rotwalk {

/// Hunger over time, reserving and eating food, and the release of the food when full.
struct ZombieEatingBehaviour : ZombieBehaviour {
  std::string FoodTag = "Food";
  /// Optional particle template shown at the head while biting.
  engine::Ref<engine::GameObject> EatingPfx;
  engine::Ref<engine::Transform> currentFoodSource;
  float Hunger = 100.0f;
  float currentHunger = 100.0f;
  float depletionRate = 3.0f;
  float replenishRate = 6.0f;
  float bellyFilledDuration = 15.0f;
  float _timer = 0.0f;
  bool isEating = false;
  bool canEat = false;
  RotwalkZombieStateManager* _stateManager = nullptr;
  bool cacheHeadTrack = true;

  /// Stores the references, starts full and hangs the eating effect on the head.
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim);
  /// Every frame for the zombie's life: hunger falls once the belly-full time is over.
  engine::Routine DepleteHunger();
  /// One tick of the Eating state.
  void Eat();
  void StartEatBehaviour();
  /// Ends the meal: full, food released, patrolling.
  void ExitEatBehaviour();
  /// A fresh eating effect at the head (an event of the eating animation).
  void Eatingparticle();

  static void reflect(engine::RecordBuilder<ZombieEatingBehaviour>& b) {
    b.field("FoodTag", &ZombieEatingBehaviour::FoodTag)
        .field("EatingPfx", &ZombieEatingBehaviour::EatingPfx)
        .field("Hunger", &ZombieEatingBehaviour::Hunger)
        .field("currentHunger", &ZombieEatingBehaviour::currentHunger)
        .field("depletionRate", &ZombieEatingBehaviour::depletionRate)
        .field("replenishRate", &ZombieEatingBehaviour::replenishRate)
        .field("bellyFilledDuration", &ZombieEatingBehaviour::bellyFilledDuration);
  }

 private:
  engine::Ref<engine::GameObject> eatingEffect_;
  void attachEffect(engine::GameObject* effect);
  void clampHunger();
};

}  // namespace Rotwalk
