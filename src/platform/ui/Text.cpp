/*
 * Registers the label component and lists its fields for reflection; it holds only settings, and
 * UiDrawer reads them to measure and draw the text.
 */
#include "platform/ui/Text.h"

namespace engine {

void Text::reflect(TypeBuilder<Text>& t) {
  t.base<Graphic>()
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("bestFit", &Text::bestFit)
      .field("minSize", &Text::minSize)
      .field("maxSize", &Text::maxSize)
      .field("outline", &Text::outline)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineDistance", &Text::outlineDistance);
}

GF_REGISTER_COMPONENT(Text, "Text");

}  // namespace engine
