/*
 * Reads and writes HUD widgets through object references. Each image or slider helper looks up the
 * component at the call, so an empty reference and an object without that component both end in a
 * skip or the fallback.
 */
#include "player/PlayerUi.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace PlayerUi {
void show(const UiTextRef& text, const std::string& value) { UiText::show(text, value); }
void tint(const UiImageRef& image, const engine::Color& color) { UiText::tint(image, color); }

void fill(const UiImageRef& image, float amount) {
  if (!image) return;
  // An amount of 1.3 is stored as 1 and -0.2 as 0.
  if (auto* img = image->getComponent<engine::Image>()) img->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float alpha(const UiImageRef& image, float fallback) {
  const auto* img = image ? image->getComponent<engine::Image>() : nullptr;
  return img ? img->color.a : fallback;
}

void setAlpha(const UiImageRef& image, float alpha) {
  if (!image) return;
  // Red, green and blue keep their values, and unlike the fill amount the alpha is not clamped.
  if (auto* img = image->getComponent<engine::Image>()) img->color.a = alpha;
}

float sliderValue(const UiSliderRef& slider, float fallback) {
  if (!slider) return fallback;
  const auto* s = slider->getComponent<engine::Slider>();
  // A slider standing at 0 returns 0, not the fallback.
  return s ? s->value : fallback;
}

// Showing a stored value is not the player moving the slider, so nothing is notified.
void setSliderValue(const UiSliderRef& slider, float value) {
  if (!slider) return;
  if (auto* s = slider->getComponent<engine::Slider>()) s->setValueWithoutNotify(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace PlayerUi
