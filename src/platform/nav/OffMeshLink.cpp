/*
 * Registers the off-mesh link component and names its fields for reflection; the link itself has
 * no behaviour here.
 */
#include "platform/nav/OffMeshLink.h"

namespace engine {

void OffMeshLink::reflect(TypeBuilder<OffMeshLink>& b) {
  b.field("startTransform", &OffMeshLink::startTransform)
      .field("endTransform", &OffMeshLink::endTransform)
      .field("biDirectional", &OffMeshLink::biDirectional)
      .field("radius", &OffMeshLink::radius);
}

GF_REGISTER_COMPONENT(OffMeshLink, "OffMeshLink");

}  // namespace engine
