#pragma once
#include "platform/core/Color.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// A directional light (shining along its object's forward axis) or a point light (from its
/// object's position, fading to nothing at `range`).
class Light : public RenderComponent {
 public:
  LightKind type = LightKind::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;

  Light() : RenderComponent(Kind::Light) {}
  static void reflect(TypeBuilder<Light>& t);
  LightDesc desc() const;
};

}  // namespace engine

GF_ENUM_NAMES(engine::LightKind, {engine::LightKind::Directional, "Directional"}, {engine::LightKind::Point, "Point"});
