/*
 * Copies the back buffer into a top-down RGBA image and writes images out as PNG, reporting
 * failure through a bool and an optional message. Pixel rows are tightly packed in both functions,
 * so a row takes width times channels bytes.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace engine::Screenshot {

// Flips the image in place by swapping row y with row height - 1 - y: at height 5, rows 0 and 1
// trade with 4 and 3, and row 2 stays put.
TextureImage readBackBuffer(const glm::ivec2& size) {
  TextureImage img;
  img.width = std::max(size.x, 0);
  img.height = std::max(size.y, 0);
  img.channels = 4;
  size_t row = static_cast<size_t>(img.width) * 4;
  img.pixels.resize(row * static_cast<size_t>(img.height));
  if (img.pixels.empty()) return img;
  // The pack alignment, read framebuffer and read buffer set here stay in force after the call.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  // GL's first row is the bottom one.
  for (int y = 0; y < img.height / 2; ++y)
    std::swap_ranges(img.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     img.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     img.pixels.begin() + static_cast<std::ptrdiff_t>((img.height - 1 - y) * row));
  return img;
}

bool writePng(const std::string& path, const TextureImage& image, std::string* error) {
  size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) *
                    static_cast<size_t>(image.channels);
  // A buffer longer than needed is accepted and its surplus ignored.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() < expected) {
    if (error) *error = path + ": no image to write";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                      image.width * image.channels)) {
    if (error) *error = path + ": cannot write PNG";
    return false;
  }
  return true;
}

}  // namespace engine::Screenshot
