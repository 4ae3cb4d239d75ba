/*
 * Writes text and colour through object references, doing nothing when the reference is empty or
 * the object lacks the matching component.
 */
#include "game_flow/UiText.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace UiText {

void show(const UiTextRef& field, const std::string& text) {
  if (!field) return;
  if (auto* label = field->getComponent<engine::Text>()) label->text = text;
}

void tint(const UiImageRef& image, const engine::Color& color) {
  if (!image) return;
  if (auto* graphic = image->getComponent<engine::Graphic>()) graphic->color = color;
}

}  // namespace UiText
