/*
 * Raises the image's alpha hit threshold just above zero, once on awake.
 */
#include "effects/ImageThreshHold.h"

#include "platform/ui/Image.h"

void ImageThreshHold::awake() {
  if (auto* image = getComponent<engine::Image>()) image->alphaHitTestMinimumThreshold = 0.001f;
}

GF_REGISTER_COMPONENT(ImageThreshHold, "ImageThreshHold");
