#pragma once
// What a ragdoll does once it lies still.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class Rigidbody;

/// A routine for the component that let the ragdoll fall: waits until every limb has been
/// asleep or nearly still for a moment (or the longest a fall may take has passed), then
/// freezes the body where it lies. The limbs' bodies are switched off, so their colliders
/// stay as static geometry of their own (shots still stop on the corpse) and the corpse costs
/// the physics step nothing; the pose does not change, so nothing pops in view. `carrier` is
/// the body the limbs hang under (the soldier's root), switched off first so that the limbs'
/// colliders do not join it.
Routine restRagdoll(std::vector<Ref<Rigidbody>> limbs, Ref<Rigidbody> carrier);

/// True when every limb is asleep or moves too little to be seen.
bool ragdollAtRest(const std::vector<Ref<Rigidbody>>& limbs);

/// Switches off the carrier's and every limb's body, leaving their colliders as static ones.
void freezeRagdoll(const std::vector<Ref<Rigidbody>>& limbs, Rigidbody* carrier);

}  // namespace engine
