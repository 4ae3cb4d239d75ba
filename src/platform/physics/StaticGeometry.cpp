/*
 * Merges static colliders into one collision object per layer and remembers which collider each
 * triangle came from. rebuild() fills the parts, which own all the memory Bullet points into, and
 * also records each box as a solid. sidewaysExit() works on those boxes, because triangles alone
 * cannot tell inside from outside.
 */
#include "platform/physics/StaticGeometry.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

// The world holds raw pointers to the objects, so they must leave it before the parts that own
// them are destroyed.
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

bool StaticGeometry::Box::contains(const glm::vec3& point, float margin) const {
  // Undoing the box's rotation reduces the test to comparing each axis with its half extent. The
  // margin widens x and z but not y: with half (1, 1, 1) and margin 0.5, local (1.4, 0, 0) is
  // inside and (0, 1.2, 0) is not.
  const glm::vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
  return glm::all(glm::lessThanEqual(glm::abs(local), half + glm::vec3(margin, 0.0f, margin)));
}

std::optional<glm::vec3> StaticGeometry::sidewaysExit(const glm::vec3& point, float margin,
                                                      std::uint32_t layerBits) const {
  // The shift is defined because rebuild() admits only layers 0 to 31.
  const auto blocks = [&](const Box& box) { return (layerBits & (1u << box.layer)) != 0; };
  for (const Box& box : boxes_) {
    if (!blocks(box) || !box.contains(point, 0.0f)) continue;
    // Out through a side face (never up onto a wall or down through a floor), the nearest one
    // that does not lead into the next box: containers stand side by side.
    const glm::vec3 local = glm::inverse(box.pose.rotation) * (point - box.pose.position);
    std::vector<std::pair<float, glm::vec3>> exits;
    for (int axis : {0, 2})
      for (float side : {-1.0f, 1.0f}) {
        glm::vec3 out = local;
        // Replaces one horizontal coordinate and keeps the others. With half x 2, margin 0.5 and
        // local x 1.5, the +x exit lies at 2.5, a distance of 1, and the -x exit at -2.5, a
        // distance of 4.
        out[axis] = side * (box.half[axis] + margin);
        exits.emplace_back(std::abs(out[axis] - local[axis]), box.pose.position + box.pose.rotation * out);
      }
    std::sort(exits.begin(), exits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& candidate : exits) {
      const glm::vec3& exit = candidate.second;
      const bool clear = std::none_of(boxes_.begin(), boxes_.end(),
                                      [&](const Box& other) { return blocks(other) && other.contains(exit, margin); });
      if (clear) return exit;
    }
    return exits.front().second;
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
    // Adds one owner entry per triangle just appended, 12 for a box and none for a sphere. This
    // keeps triangleOwner parallel to the index list, which colliderAt() relies on.
    part->triangleOwner.insert(part->triangleOwner.end(), (part->indices.size() - before) / 3, s.id);
  }
  for (int layer = 0; layer < 32; ++layer) {
    auto& part = byLayer[layer];
    if (!part || part->indices.empty()) continue;
    part->kind = OwnerKind::StaticMesh;
    part->layer = layer;
    part->layerBits = 1u << layer;
    // The vectors must be complete by now, since Bullet reads them in place. Moving the unique_ptr
    // into parts_ later leaves the part's address unchanged.
    part->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(part->indices.size() / 3), part->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(part->vertices.size()), reinterpret_cast<btScalar*>(part->vertices.data()),
        static_cast<int>(sizeof(glm::vec3)));
    part->shape = std::make_unique<btBvhTriangleMeshShape>(part->meshInterface.get(), true);
    part->object = std::make_unique<btCollisionObject>();
    part->object->setCollisionShape(part->shape.get());
    part->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    part->object->setActivationState(ISLAND_SLEEPING);  // as static colliders of their own
    // The cast fixes the pointer type before it becomes void*, so it must be read back as
    // PhysicsOwner*.
    part->object->setUserPointer(static_cast<PhysicsOwner*>(part.get()));
    world_.addCollisionObject(part->object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    parts_.push_back(std::move(part));
  }
}

}  // namespace engine
