#include "front_end/HudScale.h"

#include "front_end/ViewSettings.h"
#include "platform/ui/Canvas.h"

void HudScale::awake() {
  if (auto* canvas = getComponent<engine::Canvas>()) canvas->referenceResolution /= ViewSettings::hudScale();
}

GF_REGISTER_COMPONENT(HudScale, "HudScale");
