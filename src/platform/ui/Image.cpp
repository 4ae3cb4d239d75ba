/*
 * Exposes the image's fields to reflection under the component name "Image"; no drawing or hit
 * testing happens here.
 */
#include "platform/ui/Image.h"

namespace engine {

void Image::reflect(TypeBuilder<Image>& t) {
  // Brings in color and raycastTarget, so they are not listed again below.
  t.base<Graphic>()
      .field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      .field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
      .field("material", &Image::material)
      .field("shadow", &Image::shadow)
      .field("borderColor", &Image::borderColor);
}

GF_REGISTER_COMPONENT(Image, "Image");

}  // namespace engine
