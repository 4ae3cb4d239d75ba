#pragma once
#include "platform/core/Color.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// Marks the mesh renderers of its object and children with an outline while enabled.
class Outline : public RenderComponent {
 public:
  Color color{1.0f, 0.8f, 0.1f, 1.0f};
  float width = 0.03f;  // metres

  Outline() : RenderComponent(Kind::Outline) {}
  static void reflect(TypeBuilder<Outline>& t);
};

}  // namespace engine
