#include "player/PlayerUi.h"

namespace PlayerUi {
void show(const UiTextRef& text, const std::string& value) { UiText::show(text, value); }
void tint(const UiImageRef& image, const engine::Color& color) { UiText::tint(image, color); }
void fill(const UiImageRef&, float) {}
void hideAlphaNow(const UiImageRef&) {}
float sliderValue(const UiSliderRef&, float fallback) { return fallback; }
void setSliderValue(const UiSliderRef&, float) {}
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace PlayerUi
