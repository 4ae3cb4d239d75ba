/*
 * Registers the component by name and binds five fields to string keys; textureId and
 * textureResolved stay out because they are runtime state.
 */
#include "platform/render/SpriteBillboard.h"

namespace engine {

GF_REGISTER_COMPONENT(SpriteBillboard, "SpriteBillboard");

void SpriteBillboard::reflect(TypeBuilder<SpriteBillboard>& t) {
  t.field("size", &SpriteBillboard::size)
      .field("color", &SpriteBillboard::color)
      .field("texture", &SpriteBillboard::texture)
      .field("additive", &SpriteBillboard::additive)
      .field("rotation", &SpriteBillboard::rotation);
}

}  // namespace engine
