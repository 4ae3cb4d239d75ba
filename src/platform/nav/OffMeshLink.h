#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

/// A link across a gap, ledge or wall that the navmesh cannot walk, between two transforms.
/// Read when the navmesh is built; gameplay finds it again through an agent's link data.
class OffMeshLink : public Component {
 public:
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  bool biDirectional = true;
  float radius = 0.5f;

  static void reflect(TypeBuilder<OffMeshLink>& b);
};

}  // namespace engine
