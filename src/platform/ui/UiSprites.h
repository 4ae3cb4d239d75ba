#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/vec4.hpp>

namespace engine {

class Engine;
class TextureStore;

/// The pictures a sliced shape is drawn from: its body, a thin frame along its edge, and a
/// soft-edged copy for its shadow.
enum class SliceLayer { Fill, Frame, Soft };

/// Where a slice layer lies: its texture (all layers share one, so a button's shadow, rim and
/// body draw in one batch) and its region (u0, v0, u1, v1) in it.
struct SlicePicture {
  uint32_t texture = 0;
  glm::vec4 region{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Texture ids of image sprites: the built-in shapes and icons, drawn once into white-with-alpha
/// pictures, and pictures under the content folder. Unknown sprites draw as plain rects and
/// are logged once.
class UiSprites {
 public:
  /// Shapes drawn in nine slices, so that their corners keep their radius at any size:
  /// "rounded" (a panel or button corner), "pill" (fully round ends) and "outline" (a
  /// hollow rounded frame, its stroke kFrameShare of its corner radius).
  static bool isSliced(const std::string& sprite);
  static constexpr float kFrameShare = 0.3f;
  SlicePicture slice(SliceLayer layer, TextureStore& store);
  explicit UiSprites(Engine& engine) : engine_(engine) {}
  /// 0 (plain) for an empty name or a sprite that cannot be had.
  uint32_t texture(const std::string& sprite, TextureStore& store);
  static bool isBuiltIn(const std::string& sprite);

 private:
  Engine& engine_;
  std::unordered_map<std::string, uint32_t> ids_;
  uint32_t sliceAtlas_ = 0;
};

}  // namespace engine
