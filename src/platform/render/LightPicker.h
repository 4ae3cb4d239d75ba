#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawBatcher.h"
#include "platform/render/FrameDesc.h"

namespace engine {

/// Chooses the lights of one camera's draw: the strongest directional lights, the point lights
/// nearest the camera that can still be seen, and per object the few of those that reach it, so
/// a pixel pays only for the lamps that can light it.
class LightPicker {
 public:
  /// Picks from `lights` for a camera at `eye` that sees nothing beyond `farthest` metres.
  void pick(const std::vector<LightDesc>& lights, const glm::vec3& eye, float farthest);
  const std::vector<const LightDesc*>& directional() const { return dirs_; }
  /// Nearest to the camera first.
  const std::vector<const LightDesc*>& points() const { return points_; }
  /// Indices into points() of the first lights whose reach touches the instance's box,
  /// -1 for the unused places.
  glm::vec4 lightsOf(const MeshInstance& instance) const;
  /// Sets the lights of every instance.
  void assign(std::vector<MeshInstance>& instances) const;

 private:
  std::vector<const LightDesc*> dirs_, points_;
};

}  // namespace engine
