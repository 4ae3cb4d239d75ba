#pragma once
// Writing to the HUD's texts and images; a missing optional one is skipped.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

// Until the interface toolkit's text and image components exist, fields name their objects.
using UiTextRef = engine::Ref<engine::GameObject>;
using UiImageRef = engine::Ref<engine::GameObject>;

namespace UiText {
/// Shows `text` on a text field.
void show(const UiTextRef& field, const std::string& text);
/// Colours an image.
void tint(const UiImageRef& image, const engine::Color& color);
}  // namespace UiText
