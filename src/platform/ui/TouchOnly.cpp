/*
 * Switches its object off on waking unless input is in touch mode.
 */
#include "platform/ui/TouchOnly.h"

#include "platform/input/Input.h"

namespace engine {

void TouchOnly::awake() {
  if (!Input::touchMode()) gameObject()->setActive(false);
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::TouchOnly, "TouchOnly");
