#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// A quad at the object's position that always faces the camera; its size scales with the
/// object. Without a texture it is a soft round spot (glows, flashes).
class SpriteBillboard : public RenderComponent {
 public:
  Vec2 size{1.0f};
  Color color = Color::white();
  std::string texture;  // content path of an image
  bool additive = false;
  float rotation = 0.0f;  // degrees about the view axis

  SpriteBillboard() : RenderComponent(Kind::SpriteBillboard) {}
  static void reflect(TypeBuilder<SpriteBillboard>& t);

  /// TextureStore id, resolved once by the render module.
  uint32_t textureId = 0;
  bool textureResolved = false;
};
}  // namespace engine
