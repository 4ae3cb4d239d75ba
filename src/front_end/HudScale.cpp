/*
 * Applies the player's HUD scale once at level start by dividing the layout size of matching
 * canvases.
 */
#include "front_end/HudScale.h"

#include "front_end/ViewSettings.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"

void HudScale::start() {
  const float scale = ViewSettings::hudScale();
  if (scale == 1.0f) return;
  // Dividing enlarges: at scale 1.25 a 1920-unit width becomes 1536.
  for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true))
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay && canvas->scaleWithScreenSize)
      canvas->referenceResolution /= scale;
}

GF_REGISTER_COMPONENT(HudScale, "HudScale");
