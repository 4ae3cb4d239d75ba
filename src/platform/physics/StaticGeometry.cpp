#include "platform/physics/StaticGeometry.h"

#include <array>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void StaticGeometry::clear() {
  for (auto& p : parts_) world_.removeCollisionObject(p->object.get());
  parts_.clear();
  boxes_.clear();
}

std::size_t StaticGeometry::triangleCount() const {
  std::size_t n = 0;
  for (const auto& p : parts_) n += p->triangleOwner.size();
  return n;
}

std::optional<glm::vec3> StaticGeometry::sidewaysExit(const glm::vec3& point, float margin,
                                                      std::uint32_t layerBits) const {
  for (const Box& box : boxes_) {
    if (!(layerBits & (1u << box.layer))) continue;
    const glm::vec3 local = glm::inverse(box.pose.rotation) * (point - box.pose.position);
    if (glm::any(glm::greaterThan(glm::abs(local), box.half))) continue;
    // Out through the nearer of the side faces (x or z): never up onto a wall or down through a floor.
    glm::vec3 out = local;
    const float dx = box.half.x - std::abs(local.x), dz = box.half.z - std::abs(local.z);
    if (dx <= dz) out.x = (local.x < 0.0f ? -1.0f : 1.0f) * (box.half.x + margin);
    else out.z = (local.z < 0.0f ? -1.0f : 1.0f) * (box.half.z + margin);
    return box.pose.position + box.pose.rotation * out;
  }
  return std::nullopt;
}

void StaticGeometry::rebuild(const std::vector<Source>& sources) {
  clear();
  std::array<std::unique_ptr<Part>, 32> byLayer;
  for (const Source& s : sources) {
    if (s.layer < 0 || s.layer >= 32 || !s.shape) continue;
    auto& part = byLayer[s.layer];
    if (!part) part = std::make_unique<Part>();
    const std::size_t before = part->indices.size();
    shapes::appendTriangles(*s.shape, s.pose, part->vertices, part->indices);
    if (s.shape->kind == ShapeKind::Box)
      boxes_.push_back({shapes::shapePose(*s.shape, s.pose), shapes::boxHalfExtents(*s.shape), s.layer});
    part->triangleOwner.insert(part->triangleOwner.end(), (part->indices.size() - before) / 3, s.id);
  }
  for (int layer = 0; layer < 32; ++layer) {
    auto& part = byLayer[layer];
    if (!part || part->indices.empty()) continue;
    part->kind = OwnerKind::StaticMesh;
    part->layer = layer;
    part->layerBits = 1u << layer;
    part->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(part->indices.size() / 3), part->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(part->vertices.size()), reinterpret_cast<btScalar*>(part->vertices.data()),
        static_cast<int>(sizeof(glm::vec3)));
    part->shape = std::make_unique<btBvhTriangleMeshShape>(part->meshInterface.get(), true);
    part->object = std::make_unique<btCollisionObject>();
    part->object->setCollisionShape(part->shape.get());
    part->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    part->object->setActivationState(ISLAND_SLEEPING);  // as static colliders of their own
    part->object->setUserPointer(static_cast<PhysicsOwner*>(part.get()));
    world_.addCollisionObject(part->object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    parts_.push_back(std::move(part));
  }
}

}  // namespace engine
