#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class Engine;
class TextureStore;

/// Texture ids of image sprites: the built-in shapes, drawn once into white-with-alpha
/// pictures, and pictures under the content folder. Unknown sprites draw as plain rects and
/// are logged once.
class UiSprites {
 public:
  explicit UiSprites(Engine& engine) : engine_(engine) {}
  /// 0 (plain) for an empty name or a sprite that cannot be had.
  uint32_t texture(const std::string& sprite, TextureStore& store);
  static bool isBuiltIn(const std::string& sprite);

 private:
  Engine& engine_;
  std::unordered_map<std::string, uint32_t> ids_;
};

}  // namespace engine
