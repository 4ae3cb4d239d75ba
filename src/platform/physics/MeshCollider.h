#pragma once
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

/// A triangle mesh: a named primitive ("ramp": a wedge rising along +z over `size`) or explicit
/// vertices and indices from content.
class MeshCollider : public Collider {
 public:
  std::string primitive = "ramp";
  Vec3 size{1.0f};
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  bool convex = false;
  static void reflect(TypeBuilder<MeshCollider>& t);

  void awake() override;

 protected:
  ShapeDesc shape() const override;

 private:
  std::shared_ptr<const TriangleMeshData> mesh_;
};

}  // namespace engine
