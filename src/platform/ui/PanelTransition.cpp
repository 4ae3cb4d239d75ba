/*
 * Turns the unscaled time since the last enable into eased progress, so callers must pass the same
 * clock.
 */
#include "platform/ui/PanelTransition.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace engine {

void PanelTransition::reflect(TypeBuilder<PanelTransition>& t) {
  t.field("seconds", &PanelTransition::seconds).field("rise", &PanelTransition::rise);
}

GF_REGISTER_COMPONENT(PanelTransition, "PanelTransition");

void PanelTransition::onEnable() { shownAt_ = Time::unscaledTime(); }

float PanelTransition::progress(float now) const {
  if (seconds <= 0.0f) return 1.0f;
  const float t = std::clamp((now - shownAt_) / seconds, 0.0f, 1.0f);
  const float u = 1.0f - t;
  // Cubic ease-out: halfway through, u is 0.5 and progress is already 0.875.
  return 1.0f - u * u * u;
}

}  // namespace engine
