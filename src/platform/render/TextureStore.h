#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// CPU-side pixels of a texture. `channels` is 1 (coverage, drawn as white with that alpha)
/// or 4 (RGBA). `version` goes up on every change so the renderer re-uploads.
struct TextureImage {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;
  uint64_t version = 1;
};

/// Holds every texture by id, without GL, so that sizes are known headless. Id 0 means "no
/// texture" (plain white) and is never handed out.
class TextureStore {
 public:
  /// Adds an image and returns its id.
  uint32_t add(TextureImage image);
  /// Loads a PNG/JPEG/TGA file; returns 0 and sets `error` when it cannot be read. A path
  /// loaded before returns the same id.
  uint32_t load(const std::string& path, std::string* error = nullptr);
  /// The image of an id, or nullptr for 0 and unknown ids.
  const TextureImage* get(uint32_t id) const;
  /// Mutable access for dynamic textures; call touch() after changing the pixels.
  TextureImage* edit(uint32_t id);
  void touch(uint32_t id);
  /// Pixel size of a texture, zero for unknown ids.
  glm::ivec2 size(uint32_t id) const;

 private:
  std::unordered_map<uint32_t, TextureImage> images_;
  std::unordered_map<std::string, uint32_t> byPath_;
  uint32_t next_ = 1;
};

}  // namespace engine
