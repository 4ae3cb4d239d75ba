/*
 * Books the object's delayed removal once, in awake; the component keeps no timer of its own.
 */
#include "effects/SelfDestruct.h"

#include "platform/core/Objects.h"

void SelfDestruct::reflect(engine::TypeBuilder<SelfDestruct>& t) {
  t.field("selfdestruct_in", &SelfDestruct::selfdestruct_in);
}

void SelfDestruct::awake() {
  if (selfdestruct_in != 0.0f) engine::destroy(gameObject(), selfdestruct_in);
}

GF_REGISTER_COMPONENT(SelfDestruct, "SelfDestruct");
