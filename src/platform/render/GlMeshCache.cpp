/*
 * Builds unit meshes on demand and keeps their GL objects, with full and coarse versions in
 * separate maps under the same keys. upload() records both the mesh's own attributes and the
 * per-instance ones in a vertex array object; bindInstances() later re-aims the instance
 * attributes at a batch's first instance. A caller gets the mesh, binds its vertex array, calls
 * bindInstances() and then draws.
 */
#include "platform/render/GlMeshCache.h"

#include <cstddef>

#include "platform/render/DrawBatcher.h"
#include "platform/render/MeshBuilder.h"

namespace engine {

namespace {
const void* offsetPtr(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
// Sides of the full meshes and of the shadow pass's: at one shadow texel per 7 cm the
// coarse outline of a body part casts the same shadow.
constexpr int kFullSegments = 24;
constexpr int kCoarseSegments = 8;

void release(std::unordered_map<uint64_t, GlMesh>& meshes) {
  for (auto& [key, m] : meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
}
}  // namespace

// The GL context must still be current here. The instance buffer is not deleted, as it belongs to
// whoever passed it in.
GlMeshCache::~GlMeshCache() {
  release(meshes_);
  release(coarseMeshes_);
}

const GlMesh& GlMeshCache::get(const MeshShape& unit) {
  uint64_t key = meshKey(unit);
  auto it = meshes_.find(key);
  // A miss uploads at once and leaves no vertex array bound, so bind the mesh after this call, not
  // before. The returned reference survives later insertions, because unordered_map does not move
  // its elements.
  if (it == meshes_.end()) it = meshes_.emplace(key, upload(unit, kFullSegments)).first;
  return it->second;
}

const GlMesh& GlMeshCache::getCoarse(const MeshShape& unit) {
  uint64_t key = meshKey(unit);
  auto it = coarseMeshes_.find(key);
  if (it == coarseMeshes_.end()) it = coarseMeshes_.emplace(key, upload(unit, kCoarseSegments)).first;
  return it->second;
}

GlMesh GlMeshCache::upload(const MeshShape& unit, int segments) {
  // The CPU copy can go at the end of this function, since glBufferData copies it.
  MeshData data = MeshBuilder::build(unit, segments);
  GlMesh m;
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(Position);
  glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(Normal);
  glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(Uv);
  glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, offsetPtr(offsetof(MeshVertex, uv)));
  glGenBuffers(1, &m.indexBuffer);
  // The vertex array remembers this binding, so it has to be made while the array is bound and
  // left in place until it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  // Indices are 32-bit, so draws must use GL_UNSIGNED_INT.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Relies on the instance attributes being consecutive in the enum. A divisor of 1 advances them
  // once per instance instead of once per vertex.
  for (GLuint a = Model0; a <= Lights; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  bindInstances(0);
  glBindVertexArray(0);
  return m;
}

// Changes whichever vertex array is bound, and the setting stays with it until the next call.
void GlMeshCache::bindInstances(uint32_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // An instance is 144 bytes, so first = 3 starts at byte 432 and its colour, after the 64-byte
  // matrix, at 496.
  size_t base = static_cast<size_t>(first) * sizeof(MeshInstance);
  GLsizei stride = sizeof(MeshInstance);
  // A matrix attribute takes four locations, one per column, 16 bytes apart.
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttribPointer(Model0 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          offsetPtr(base + offsetof(MeshInstance, model) + i * sizeof(glm::vec4)));
  glVertexAttribPointer(Colour, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(MeshInstance, colour)));
  glVertexAttribPointer(Colour2, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(MeshInstance, colour2)));
  glVertexAttribPointer(Pattern, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(MeshInstance, pattern)));
  glVertexAttribPointer(Surface, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(MeshInstance, surface)));
  glVertexAttribPointer(Lights, 4, GL_FLOAT, GL_FALSE, stride, offsetPtr(base + offsetof(MeshInstance, lights)));
}

}  // namespace engine
