/*
 * Reduces a soldier to a walking target. awake() disables its fighting scripts through the whole
 * hierarchy and sets the agent's speed; update() then times how long a living target has been
 * standing still and sends it on.
 */
#include "game_flow/TrainingTarget.h"

#include "Skirmark/BaseScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/RotateToAimGunScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace {
template <class T>
void switchOff(engine::GameObject* root) {
  for (T* c : root->getComponentsInChildren<T>(true)) c->setEnabled(false);
}
}  // namespace

void TrainingTarget::reflect(engine::TypeBuilder<TrainingTarget>& t) {
  t.field("marchSpeed", &TrainingTarget::marchSpeed).field("flinchSeconds", &TrainingTarget::flinchSeconds);
}

void TrainingTarget::awake() {
  engine::GameObject* root = gameObject();
  // HealthScript is left alone, since update() reads it to tell the living from the dead.
  switchOff<Skirmark::BaseScript>(root);
  switchOff<Skirmark::TargetScript>(root);
  switchOff<Skirmark::GunScript>(root);
  switchOff<Skirmark::RotateToAimGunScript>(root);
  if (auto* agent = getComponent<engine::NavMeshAgent>()) agent->speed = marchSpeed;
}

void TrainingTarget::update() {
  // A stagger stops the agent; a living target takes the hit and walks on.
  auto* agent = getComponent<engine::NavMeshAgent>();
  const auto* health = getComponent<Skirmark::HealthScript>();
  if (!agent || !agent->isActiveAndEnabled() || !agent->isStopped() || !health || !health->alive()) {
    // A frame spent moving, disabled or dead clears the time, so only an unbroken stop counts and
    // a dead target is never restarted.
    stoppedFor_ = 0.0f;
    return;
  }
  stoppedFor_ += engine::Time::deltaTime();
  if (stoppedFor_ >= flinchSeconds) agent->setIsStopped(false);
}

GF_REGISTER_COMPONENT(TrainingTarget, "TrainingTarget");
