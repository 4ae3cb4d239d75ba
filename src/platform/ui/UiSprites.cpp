#include "platform/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/render/TextureStore.h"
#include "platform/ui/UiIcons.h"

namespace engine {

namespace {

constexpr int kSize = 64;

// Coverage from a signed distance in pixels (negative inside), one pixel of antialiasing.
float edge(float signedDistancePx) { return std::clamp(0.5f - signedDistancePx, 0.0f, 1.0f); }

float roundedBox(float x, float y, float halfW, float halfH, float radius) {
  const float qx = std::fabs(x) - halfW + radius;
  const float qy = std::fabs(y) - halfH + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Signed distances in pixels, negative inside.
float circle(float px, float py) { return std::hypot(px, py) - (kSize * 0.5f - 1.0f); }
float ring(float px, float py) { return std::fabs(std::hypot(px, py) - kSize * 0.4f) - kSize * 0.08f; }
// A thin circle along the edge: the rim of a round touch button.
float rim(float px, float py) { return std::fabs(std::hypot(px, py) - (kSize * 0.5f - 2.5f)) - 1.5f; }
float rounded(float px, float py) { return roundedBox(px, py, kSize * 0.5f - 1.0f, kSize * 0.5f - 1.0f, kSize * 0.22f); }
float line(float px, float py) { return roundedBox(px, py, kSize * 0.5f - 1.0f, kSize * 0.5f - 1.0f, 2.0f); }
float arrow(float px, float py) {
  // Head: a triangle on the upper half; shaft: a bar below it. y grows downwards.
  const float h = kSize * 0.5f;
  const float headBase = 0.0f;
  float head = -1e9f;
  {
    const float top = -h + 1.0f;
    const float t = (py - top) / (headBase - top);  // 0 at the tip, 1 at the base
    const float halfWidth = std::clamp(t, 0.0f, 1.0f) * (h - 2.0f);
    head = std::max({top - py, py - headBase, std::fabs(px) - halfWidth});
  }
  const float shaft = roundedBox(px, py - h * 0.5f, h * 0.3f, h * 0.5f - 1.0f, 1.0f);
  return std::min(head, shaft);
}

// The corner pieces of sliced shapes: a quarter of the picture is one rounded corner.
float sliceFill(float px, float py) { return std::hypot(px, py) - kSize * 0.5f; }
// The frame's stroke is kFrameShare of the corner radius.
float sliceFrame(float px, float py) {
  const float stroke = kSize * 0.5f * UiSprites::kFrameShare;
  return std::fabs(std::hypot(px, py) - (kSize * 0.5f - stroke * 0.5f)) - stroke * 0.5f;
}
// Soft-edged: alpha falls off over the outer half, for drop shadows.
float sliceSoft(float px, float py) {
  const float t = std::clamp((std::hypot(px, py) - kSize * 0.25f) / (kSize * 0.25f), 0.0f, 1.0f);
  return (t * t * (3.0f - 2.0f * t) - 0.5f);  // a coverage ramp read by edge()
}

// Draws a shape into the kSize square of `img` whose top-left pixel is at column `left`.
void paint(TextureImage& img, int left, float (*sdf)(float, float)) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float px = x + 0.5f - kSize * 0.5f;
      const float py = y + 0.5f - kSize * 0.5f;
      uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + left + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(edge(sdf(px, py)) * 255.0f));
    }
  }
}

TextureImage blank(int width) {
  TextureImage img;
  img.width = width;
  img.height = kSize;
  img.channels = 4;
  img.pixels.assign(static_cast<size_t>(width) * kSize * 4, 0);
  return img;
}

TextureImage render(float (*sdf)(float, float)) {
  TextureImage img = blank(kSize);
  paint(img, 0, sdf);
  return img;
}

// The slice layers side by side, a clear gutter between them so that filtering at a layer's
// edge never picks up its neighbour.
constexpr int kGutter = 2;
constexpr int kCell = kSize + 2 * kGutter;
constexpr float (*kSliceShapes[])(float, float) = {sliceFill, sliceFrame, sliceSoft};

float (*builtIn(const std::string& name))(float, float) {
  if (name == "circle") return circle;
  if (name == "ring") return ring;
  if (name == "rim") return rim;
  if (name == "rounded") return rounded;
  if (name == "arrow") return arrow;
  if (name == "crosshair-line") return line;
  if (name == "pill") return sliceFill;
  if (name == "outline") return sliceFrame;
  return nullptr;
}

}  // namespace

bool UiSprites::isBuiltIn(const std::string& sprite) { return builtIn(sprite) != nullptr || isUiIcon(sprite); }

bool UiSprites::isSliced(const std::string& sprite) {
  return sprite == "rounded" || sprite == "pill" || sprite == "outline";
}

SlicePicture UiSprites::slice(SliceLayer layer, TextureStore& store) {
  constexpr int kLayers = static_cast<int>(std::size(kSliceShapes));
  if (!sliceAtlas_) {
    TextureImage atlas = blank(kCell * kLayers);
    for (int i = 0; i < kLayers; ++i) paint(atlas, i * kCell + kGutter, kSliceShapes[i]);
    sliceAtlas_ = store.add(std::move(atlas));
  }
  const float width = static_cast<float>(kCell * kLayers);
  const float left = static_cast<float>(static_cast<int>(layer) * kCell + kGutter);
  return {sliceAtlas_, {left / width, 0.0f, (left + kSize) / width, 1.0f}};
}

uint32_t UiSprites::texture(const std::string& sprite, TextureStore& store) {
  if (sprite.empty() || sprite == "square") return 0;
  auto it = ids_.find(sprite);
  if (it != ids_.end()) return it->second;
  uint32_t id = 0;
  if (auto* sdf = builtIn(sprite)) {
    id = store.add(render(sdf));
  } else if (isUiIcon(sprite)) {
    id = store.add(paintUiIcon(sprite));
  } else {
    std::string error;
    if (std::filesystem::path(sprite).is_absolute() || sprite.find("..") != std::string::npos)
      error = "picture paths are relative to the content folder and may not leave it";
    else
      id = store.load(engine_.assets().resolve(sprite).string(), &error);
    if (!id) engine_.log().write(LogLevel::Warning, "UI sprite '" + sprite + "': " + error);
  }
  ids_[sprite] = id;
  return id;
}

}  // namespace engine
