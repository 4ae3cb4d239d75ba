#pragma once
// The player's writes to its HUD texts, images and sliders; a missing optional one is skipped.
#include <string>

#include "game_flow/UiText.h"
#include "platform/core/Color.h"

using UiSliderRef = engine::Ref<engine::GameObject>;

namespace PlayerUi {
void show(const UiTextRef& text, const std::string& value);
void tint(const UiImageRef& image, const engine::Color& color);
/// Fill of a filled image, clamped to [0, 1].
void fill(const UiImageRef& image, float amount);
/// The image colour's alpha, or `fallback` without an image.
float alpha(const UiImageRef& image, float fallback);
/// Sets the image colour's alpha.
void setAlpha(const UiImageRef& image, float alpha);
/// The slider's value, or `fallback` without a slider.
float sliderValue(const UiSliderRef& slider, float fallback);
/// Moves the slider without calling its change action.
void setSliderValue(const UiSliderRef& slider, float value);
/// Shows or hides an optional object.
void setActive(const engine::Ref<engine::GameObject>& object, bool active);
}  // namespace PlayerUi
