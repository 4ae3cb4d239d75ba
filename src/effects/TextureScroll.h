#pragma once
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Material;
}

/// Slides a texture across its material (conveyors, water, screens). The offset keeps growing.
class TextureScroll : public engine::Component {
 public:
  /// Texture widths per second.
  engine::Vec2 uvAnimationRate{1.0f, 0.0f};
  std::string textureName = "_MainTex";
  /// The material to scroll; without one the object's own renderer scrolls alone.
  engine::AssetRef<engine::Material> scrollerMat;
  engine::Vec2 uvOffset{0.0f};

  static void reflect(engine::TypeBuilder<TextureScroll>& t);
  void lateUpdate() override;
};
