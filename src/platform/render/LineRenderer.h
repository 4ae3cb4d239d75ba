#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// A strip of connected points drawn as a camera-facing ribbon (tracers, beams).
class LineRenderer : public RenderComponent {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // otherwise the points move with the object
  bool additive = false;

  LineRenderer() : RenderComponent(Kind::LineRenderer) {}
  static void reflect(TypeBuilder<LineRenderer>& t);

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Resizes the point list; new points start at the origin.
  void setPositionCount(int count);
  /// Sets point `index`; an index outside the list is ignored.
  void setPosition(int index, const Vec3& p);
  /// Point `index`, or the origin outside the list.
  Vec3 getPosition(int index) const;
  LineStrip strip() const;
};

}  // namespace engine
