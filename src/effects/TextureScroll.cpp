/*
 * Advances an offset by rate times frame time in the late update, then writes it to one material:
 * the assigned one, or else that of the object's own renderer.
 */
#include "effects/TextureScroll.h"

#include "platform/core/Clock.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void TextureScroll::reflect(engine::TypeBuilder<TextureScroll>& t) {
  t.field("uvAnimationRate", &TextureScroll::uvAnimationRate)
      .field("textureName", &TextureScroll::textureName)
      .field("scrollerMat", &TextureScroll::scrollerMat)
      .field("uvOffset", &TextureScroll::uvOffset);
}

void TextureScroll::lateUpdate() {
  uvOffset += uvAnimationRate * engine::Time::deltaTime();
  engine::Material* material = scrollerMat.get();
  // sharedMaterial is tested first, so material() is asked only of a renderer that has one.
  if (!material)
    if (auto* renderer = getComponent<engine::MeshRenderer>(); renderer && renderer->sharedMaterial())
      material = &renderer->material();
  if (material) material->setTextureOffset(textureName, uvOffset);
}

GF_REGISTER_COMPONENT(TextureScroll, "TextureScroll");
