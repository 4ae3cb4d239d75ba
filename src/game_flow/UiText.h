#pragma once
// Writing to the HUD's texts and images. Fields name the object that carries the Text or Image,
// so the same field can also show or hide it; a missing optional one is skipped.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

using UiTextRef = engine::Ref<engine::GameObject>;
using UiImageRef = engine::Ref<engine::GameObject>;

namespace UiText {
/// Shows `text` on the object's Text.
void show(const UiTextRef& field, const std::string& text);
/// Colours the object's Image (or any graphic it carries).
void tint(const UiImageRef& image, const engine::Color& color);
}  // namespace UiText
