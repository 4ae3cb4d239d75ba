#pragma once
#include "platform/render/MeshData.h"
#include "platform/render/MeshShape.h"

namespace engine {

/// Generates the primitive meshes on the CPU; needs no GL, so tests and tools use it too.
class MeshBuilder {
 public:
  /// Builds `shape` at its real size. Round shapes use `segments` slices around their axis.
  static MeshData build(const MeshShape& shape, int segments = 24);

  static MeshData box(const glm::vec3& size);
  /// Wedge whose slope rises from the bottom front edge (-z) to the top back edge (+z).
  static MeshData ramp(const glm::vec3& size);
  static MeshData cylinder(const glm::vec3& size, int segments);
  static MeshData sphere(const glm::vec3& size, int segments);
  static MeshData capsule(float diameter, float height, int segments);
  static MeshData plane(const glm::vec2& size);
  static MeshData quad(const glm::vec2& size);
};

}  // namespace engine
