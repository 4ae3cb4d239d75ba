/*
 * Registers the outline component and exposes its colour and width as named fields.
 */
#include "platform/render/Outline.h"

namespace engine {

GF_REGISTER_COMPONENT(Outline, "Outline");

void Outline::reflect(TypeBuilder<Outline>& t) { t.field("color", &Outline::color).field("width", &Outline::width); }

}  // namespace engine
