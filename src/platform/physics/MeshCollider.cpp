#include "platform/physics/MeshCollider.h"

#include "platform/core/Log.h"

namespace engine {

void MeshCollider::reflect(TypeBuilder<MeshCollider>& t) {
  t.base<Collider>()
      .field("primitive", &MeshCollider::primitive)
      .field("size", &MeshCollider::size)
      .field("vertices", &MeshCollider::vertices)
      .field("indices", &MeshCollider::indices)
      .field("convex", &MeshCollider::convex);
}

namespace {
// A wedge on the xz footprint of `size`, zero height at -z rising to size.y at +z.
std::shared_ptr<TriangleMeshData> ramp(const Vec3& size) {
  auto m = std::make_shared<TriangleMeshData>();
  const Vec3 h = size * 0.5f;
  m->vertices = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                 {-h.x, h.y, h.z},   {h.x, h.y, h.z}};
  // Wound so that cross(v1 - v0, v2 - v0) points out: the slope's normal points up.
  m->indices = {0, 1, 2, 0, 2, 3,   // bottom
                0, 5, 1, 0, 4, 5,   // slope
                3, 4, 5, 3, 5, 2,   // back wall
                0, 4, 3,            // left side
                1, 2, 5};           // right side
  return m;
}
}  // namespace

void MeshCollider::awake() {
  if (!vertices.empty()) {
    auto m = std::make_shared<TriangleMeshData>();
    m->vertices = vertices;
    for (int i : indices) {
      // Content is outside input: an index past the vertex list would read out of bounds.
      if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
        Log::error("MeshCollider on '" + name() + "': index " + std::to_string(i) + " is outside the " +
                   std::to_string(vertices.size()) + " vertices; the mesh was dropped");
        m->indices.clear();
        break;
      }
      m->indices.push_back(static_cast<uint32_t>(i));
    }
    m->indices.resize(m->indices.size() / 3 * 3);
    mesh_ = m;
  } else if (primitive == "ramp") {
    mesh_ = ramp(size);
  } else {
    Log::error("MeshCollider on '" + name() + "': unknown primitive '" + primitive + "'");
    mesh_ = std::make_shared<TriangleMeshData>();
  }
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc s;
  s.kind = ShapeKind::Mesh;
  s.mesh = mesh_ ? mesh_ : ramp(size);
  s.convex = convex;
  return s;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::MeshCollider, "MeshCollider");
