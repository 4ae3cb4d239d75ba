#pragma once
// Builds Bullet shapes from shape descriptions and turns static shapes into triangles.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

/// A Bullet shape together with the storage its triangles live in.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
};

namespace shapes {

/// Shape in the collider's own frame (scale baked in, centre excluded). Meshes become
/// a BVH mesh when `forMovingBody` is false, else a convex hull.
BuiltShape build(const ShapeDesc& desc, bool forMovingBody);
/// Appends the world-space triangles of a box or mesh collider at `pose`.
void appendTriangles(const ShapeDesc& desc, const PhysicsPose& pose, std::vector<glm::vec3>& vertices,
                     std::vector<int>& indices);
/// World bounds of the shape at `pose`.
void bounds(const ShapeDesc& desc, const PhysicsPose& pose, glm::vec3& min, glm::vec3& max);
/// Pose of the shape itself: the object's pose moved by the scaled centre.
PhysicsPose shapePose(const ShapeDesc& desc, const PhysicsPose& objectPose);
/// Half the extents of a box, scale included.
glm::vec3 boxHalfExtents(const ShapeDesc& desc);
/// Mesh triangles whose indices are all in range, so broken content cannot crash a build.
std::vector<int> validIndices(const TriangleMeshData& mesh);

}  // namespace shapes
}  // namespace engine
