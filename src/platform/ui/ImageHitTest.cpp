/*
 * Finds an image's alpha at one point by mapping it to a picture pixel and multiplying by the
 * tint. Whenever the picture cannot be sampled, the tint's alpha alone is returned.
 */
#include "platform/ui/ImageHitTest.h"

#include <algorithm>

#include "platform/render/TextureStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSprites.h"

namespace engine {

float imageAlphaAt(const Image& image, const RectPlacement& place, const Vec2& canvasPoint, UiSprites& sprites,
                   TextureStore* store) {
  float alpha = image.color.a;
  if (!store || image.sprite.empty()) return alpha;
  const TextureImage* picture = store->get(sprites.texture(image.sprite, *store));
  const std::optional<Vec2> local = place.toLocalPoint(canvasPoint);
  if (!picture || !local || place.size.x <= 0.0f || place.size.y <= 0.0f || picture->pixels.empty()) return alpha;
  // Clamped so that a point on or just past the edge still maps to a border pixel.
  const Vec2 uv = glm::clamp((*local - place.min) / place.size, Vec2(0.0f), Vec2(1.0f));
  // Picture rows run from the top; the rect's y runs up.
  const int x = std::min(static_cast<int>(uv.x * picture->width), picture->width - 1);
  // The min() matters at uv.y 0, where the product equals the height, one past the last row.
  const int y = std::min(static_cast<int>((1.0f - uv.y) * picture->height), picture->height - 1);
  // Four bytes per pixel, alpha last: width 4, x 1, y 2 gives (8 + 1) * 4 + 3 = 39.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture->width) + static_cast<size_t>(x)) * 4 + 3;
  if (at < picture->pixels.size()) alpha *= picture->pixels[at] / 255.0f;
  return alpha;
}

}  // namespace engine
