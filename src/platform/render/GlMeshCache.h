#pragma once
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/render/MeshShape.h"

namespace engine {

/// GL buffers of a unit mesh, with its per-instance attributes read from a shared instance
/// buffer.
struct GlMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

/// Unit meshes built on first use and kept for the life of the GL context.
class GlMeshCache {
 public:
  /// Attribute locations shared with the mesh shader.
  enum Attribute : GLuint { Position = 0, Normal, Uv, Model0, Model1, Model2, Model3, Colour, Colour2, Pattern, Surface, Lights };

  explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// The mesh of a unit shape, built now if it is new.
  const GlMesh& get(const MeshShape& unit);
  /// The same shape with fewer sides, for passes that only need its silhouette (the shadow map):
  /// a software rasteriser's vertex work grows with every side of every instance.
  const GlMesh& getCoarse(const MeshShape& unit);
  /// Points the bound mesh's instance attributes at instance `first` of the shared buffer.
  void bindInstances(uint32_t first) const;

 private:
  GlMesh upload(const MeshShape& unit, int segments);

  GLuint instanceBuffer_;
  std::unordered_map<uint64_t, GlMesh> meshes_;
  std::unordered_map<uint64_t, GlMesh> coarseMeshes_;
};

}  // namespace engine
