#pragma once
// What every Bullet collision object of ours points back to (its user pointer).
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

enum class OwnerKind : std::uint8_t { Body, Collider, StaticMesh };

enum OwnerFlags : unsigned {
  kOwnerTrigger = 1u,
  kOwnerDynamic = 2u,
  kOwnerKinematic = 4u,
  kOwnerCharacter = 8u,
  kOwnerMoving = kOwnerDynamic | kOwnerKinematic | kOwnerCharacter,
};

struct PhysicsOwner {
  OwnerKind kind = OwnerKind::Collider;
  int layer = 0;                  // for the layer collision matrix
  std::uint32_t layerBits = 0;    // every layer of the colliders inside, for query masks
  unsigned flags = 0;
  PhysicsId body = kNoPhysicsId;  // the rigid body this object moves with
  RigKey rig = 0;
};

}  // namespace engine
