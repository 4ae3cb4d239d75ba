/*
 * Registers a component that draws a primitive mesh, and manages its shared material and lazily
 * made private copy.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

GF_REGISTER_COMPONENT(MeshRenderer, "MeshRenderer");

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
  t.field("mesh", &MeshRenderer::mesh).field("size", &MeshRenderer::size).field("material", &MeshRenderer::sharedMaterialRef);
}

Material& MeshRenderer::material() {
  if (!instance_) {
    instance_ = sharedMaterialRef ? std::make_shared<Material>(*sharedMaterialRef.get()) : std::make_shared<Material>();
  }
  return *instance_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
  // The name must be read before the move below empties m.
  sharedMaterialRef.path = m ? m->name() : std::string();
  sharedMaterialRef.asset = std::move(m);
  // A leftover copy would hide the new asset, since drawnMaterial prefers it.
  instance_.reset();
}

}  // namespace engine
