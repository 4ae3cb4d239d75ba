#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameDesc.h"

namespace engine {

/// Per-instance data of an instanced mesh draw; the layout matches the mesh shader's
/// instance attributes.
struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  glm::vec4 colour2{0.0f};
  glm::vec4 pattern{0.0f};  // kind, cells per metre, strength, emission
  glm::vec4 surface{0.0f};  // texture offset xy, glossiness, lit
  glm::vec4 lights{-1.0f};  // the point lights reaching it (LightPicker), -1 for none
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

/// One instanced draw: `count` instances of a unit mesh starting at `first`.
struct MeshBatch {
  MeshShape unit;
  uint32_t texture = 0;
  BlendMode blend = BlendMode::Opaque;
  float outlineWidth = 0.0f;  // > 0 for the outline pass
  uint32_t first = 0;
  uint32_t count = 0;
};

/// The draws of one camera, in order: opaque batches, outline batches, decals (oldest
/// first, so newer marks lie on top), blended batches (back to front).
struct BatchList {
  std::vector<MeshInstance> instances;
  std::vector<MeshBatch> opaque;
  std::vector<MeshBatch> outlines;
  std::vector<MeshBatch> decals;
  std::vector<MeshBatch> blended;

  size_t drawCount() const { return opaque.size() + outlines.size() + decals.size() + blended.size(); }
};

/// Groups a frame's draw items for one camera into instanced batches: every item sharing a
/// unit mesh and texture becomes one draw, whatever its size, colour or pattern.
class DrawBatcher {
 public:
  /// Rebuilds `out` from the items whose layer is in `cullingMask`.
  static void build(const std::vector<DrawItem>& items, uint32_t cullingMask, const glm::vec3& cameraPosition,
                    BatchList& out);
  /// The instance data of one item (its world matrix with the shape's scale folded in).
  static MeshInstance instanceOf(const DrawItem& item);
};

}  // namespace engine
