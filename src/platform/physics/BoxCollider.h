/*
 * Declares a box collider that adds only a size to Collider.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};
  static void reflect(TypeBuilder<BoxCollider>& t);

 protected:
  ShapeDesc shape() const override;
};

}  // namespace engine
