#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/TextureStore.h"

namespace engine {

namespace Screenshot {

/// Reads the back buffer of the current GL context (call after rendering, before the swap)
/// into an RGBA image with the top row first.
TextureImage readBackBuffer(const glm::ivec2& size);
/// Writes an RGBA or single-channel image as PNG; false with `error` set on failure.
bool writePng(const std::string& path, const TextureImage& image, std::string* error = nullptr);

}  // namespace Screenshot
}  // namespace engine
