#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/MaterialDesc.h"

namespace engine {

class Engine;

/// A material as gameplay sees it: a content asset (content/materials/*.json) shared by
/// every renderer that names it, or a renderer's own copy (MeshRenderer::material()).
class Material {
 public:
  Material() = default;
  explicit Material(MaterialDesc desc, std::string name = {}) : desc_(std::move(desc)), name_(std::move(name)) {}

  /// Loads a material file for the asset cache; throws ContentError naming the file and field.
  static std::shared_ptr<Material> loadAsset(const std::string& path, Engine& engine);

  const std::string& name() const { return name_; }
  /// Named float (e.g. "_Fade"); 0 when the material has none.
  float getFloat(std::string_view property) const { return desc_.getFloat(property, 0.0f); }
  void setFloat(std::string_view property, float value) { desc_.setFloat(property, value); }
  bool hasProperty(std::string_view property) const { return desc_.hasFloat(property); }
  /// Offset of the named texture (e.g. "_MainTex"); zero when never set.
  Vec2 getTextureOffset(std::string_view property) const { return desc_.getTextureOffset(property); }
  void setTextureOffset(std::string_view property, const Vec2& offset) { desc_.setTextureOffset(property, offset); }
  Color color() const;
  void setColor(const Color& c);
  ShaderKind shader() const { return desc_.shader; }
  void setShader(ShaderKind kind) { desc_.shader = kind; }
  /// Takes over another material's way of shading (a fade-out swaps in a transparent shader).
  void setShaderFrom(const Material& other) { desc_.shader = other.desc_.shader; }

  const MaterialDesc& desc() const { return desc_; }
  MaterialDesc& desc() { return desc_; }
  /// TextureStore id of the material's image, resolved once by the render module.
  uint32_t textureId = 0;
  bool textureResolved = false;

 private:
  MaterialDesc desc_;
  std::string name_;
};

}  // namespace engine
