/*
 * Adds a radius to the collider base, with its own reflection and shape description.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  static void reflect(TypeBuilder<SphereCollider>& t);

 protected:
  ShapeDesc shape() const override;
};

}  // namespace engine
