#pragma once
#include "platform/core/Math.h"

namespace engine {

class Image;
class TextureStore;
class UiSprites;
struct RectPlacement;

/// The alpha of `image` at a canvas point inside its rect: the tint's alpha times the
/// picture's, when the image has a picture and `store` is there to read it.
float imageAlphaAt(const Image& image, const RectPlacement& place, const Vec2& canvasPoint, UiSprites& sprites,
                   TextureStore* store);

}  // namespace engine
