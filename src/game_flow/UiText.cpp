#include "game_flow/UiText.h"

namespace UiText {
void show(const UiTextRef&, const std::string&) {}
void tint(const UiImageRef&, const engine::Color&) {}
}  // namespace UiText
