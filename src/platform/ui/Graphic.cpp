/*
 * Registers the fields that derived graphics inherit through base<Graphic>().
 */
#include "platform/ui/Graphic.h"

namespace engine {

void Graphic::reflect(TypeBuilder<Graphic>& t) {
  t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
