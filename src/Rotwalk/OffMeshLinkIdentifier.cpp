/*
 * Registers the component that holds a link's two animation names.
 */
#include "Rotwalk/OffMeshLinkIdentifier.h"

namespace Rotwalk {

GF_REGISTER_COMPONENT(OffMeshLinkIdentifier, "Rotwalk.OffMeshLinkIdentifier");

}  // namespace Rotwalk
