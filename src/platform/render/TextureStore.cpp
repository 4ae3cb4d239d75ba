/*
 * Keeps decoded images in memory under numeric ids. File loads are also indexed by path, so
 * repeated loads share one image, edits to it included. Pixels change through edit(), and touch()
 * then raises the version that tells of the change.
 */
#include "platform/render/TextureStore.h"

#include <cstring>

#include <stb_image.h>

#include "platform/core/RegularFile.h"

namespace engine {

uint32_t TextureStore::add(TextureImage image) {
  uint32_t id = next_++;
  images_.emplace(id, std::move(image));
  return id;
}

uint32_t TextureStore::load(const std::string& path, std::string* error) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  const FileRead read = readRegularFile(path, FileLimit::kContent);
  if (!read.bytes) {
    if (error) *error = path + ": image " + read.error;
    return 0;
  }
  int w = 0, h = 0, n = 0;
  // Asking stb for 4 channels expands grey or RGB files to RGBA, so a 3 by 2 image yields 24 bytes
  // whatever the file held.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(read.bytes->data()),
                                        static_cast<int>(read.bytes->size()), &w, &h, &n, 4);
  if (!data) {
    if (error) *error = path + ": cannot read image (" + stbi_failure_reason() + ")";
    return 0;
  }
  TextureImage img;
  img.width = w;
  img.height = h;
  img.channels = 4;
  img.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  uint32_t id = add(std::move(img));
  // Only successes are remembered, so a path that failed is read again on the next call.
  byPath_.emplace(path, id);
  return id;
}

const TextureImage* TextureStore::get(uint32_t id) const {
  auto it = images_.find(id);
  return it == images_.end() ? nullptr : &it->second;
}

TextureImage* TextureStore::edit(uint32_t id) {
  auto it = images_.find(id);
  return it == images_.end() ? nullptr : &it->second;
}

void TextureStore::touch(uint32_t id) {
  if (auto* img = edit(id)) ++img->version;
}

glm::ivec2 TextureStore::size(uint32_t id) const {
  const auto* img = get(id);
  return img ? glm::ivec2(img->width, img->height) : glm::ivec2(0);
}

}  // namespace engine
