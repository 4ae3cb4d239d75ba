/*
 * Freezes a fallen ragdoll by polling: restRagdoll samples the limbs through ragdollAtRest at a
 * fixed interval, adds up how long they stay still, and ends with freezeRagdoll.
 */
#include "platform/physics/RagdollRest.h"

#include <glm/geometric.hpp>

#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kCheckEvery = 0.25f;  // seconds of game time
constexpr float kStillFor = 1.0f;     // at rest this long before freezing
constexpr float kLongestFall = 8.0f;  // a ragdoll still twitching by then is frozen anyway
constexpr float kStillSpeed = 0.3f;   // m/s
constexpr float kStillTurn = 1.5f;    // rad/s
}  // namespace

bool ragdollAtRest(const std::vector<Ref<Rigidbody>>& limbs) {
  for (const Ref<Rigidbody>& limb : limbs) {
    // Missing, disabled, kinematic and sleeping limbs count as still, so an empty list is at rest.
    if (!limb || !limb->enabled() || limb->isKinematic || limb->isSleeping()) continue;
    if (glm::length(limb->velocity()) > kStillSpeed || glm::length(limb->angularVelocity()) > kStillTurn) return false;
  }
  return true;
}

void freezeRagdoll(const std::vector<Ref<Rigidbody>>& limbs, Rigidbody* carrier) {
  if (carrier) carrier->setEnabled(false);
  for (const Ref<Rigidbody>& limb : limbs)
    if (limb) limb->setEnabled(false);
}

Routine restRagdoll(std::vector<Ref<Rigidbody>> limbs, Ref<Rigidbody> carrier) {
  float lain = 0.0f, still = 0.0f;
  while (lain < kLongestFall && still < kStillFor) {
    co_await wait(kCheckEvery);
    lain += kCheckEvery;
    // One moving sample restarts the count. With steps of 0.25 s the loop ends after four still
    // samples in a row, or after 32 samples in all.
    still = ragdollAtRest(limbs) ? still + kCheckEvery : 0.0f;
  }
  freezeRagdoll(limbs, carrier.get());
}

}  // namespace engine
