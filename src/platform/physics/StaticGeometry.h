#pragma once
// The scene's static colliders (boxes and meshes) merged into one BVH triangle mesh per layer:
// a ray against one mesh is several times cheaper than against thousands of boxes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsOwner.h"

namespace engine {

class StaticGeometry {
 public:
  /// A static collider to merge, at its object's pose.
  struct Source {
    PhysicsId id = kNoPhysicsId;
    const ShapeDesc* shape = nullptr;
    PhysicsPose pose;
    int layer = 0;
  };

  struct Part : PhysicsOwner {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::vector<PhysicsId> triangleOwner;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btCollisionObject> object;
  };

  explicit StaticGeometry(btCollisionWorld& world) : world_(world) {}
  ~StaticGeometry() { clear(); }

  /// Replaces the merged meshes with ones built from `sources`.
  void rebuild(const std::vector<Source>& sources);
  /// Removes every merged mesh from the world.
  void clear();
  /// Collider owning triangle `index` of a part; none when out of range.
  static PhysicsId colliderAt(const Part& part, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < part.triangleOwner.size() ? part.triangleOwner[index]
                                                                                     : kNoPhysicsId;
  }
  std::size_t triangleCount() const;
  /// Where a point inside one of the merged boxes on `layerBits` leaves it soonest sideways,
  /// `margin` beyond the face; none when it is inside none. A merged mesh has no inside to tell.
  std::optional<glm::vec3> sidewaysExit(const glm::vec3& point, float margin, std::uint32_t layerBits) const;

 private:
  struct Box {
    PhysicsPose pose;
    glm::vec3 half{0.0f};
    int layer = 0;
    /// Inside, or within `margin` of its sides.
    bool contains(const glm::vec3& point, float margin) const;
  };
  btCollisionWorld& world_;
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<Box> boxes_;
};

}  // namespace engine
