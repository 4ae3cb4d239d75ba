/*
 * Sets the sniper rifle's zoom through its aim slider, and does nothing while the rifle or slider
 * is absent or inactive.
 */
#include "autoplay/AutoplayScope.h"

#include "platform/core/GameObject.h"
#include "platform/core/InstanceCache.h"
#include "platform/ui/Slider.h"
#include "player/sniper.h"

namespace AutoplayScope {

namespace {
constexpr float kUnzoomed = 65.0f;
}  // namespace

void zoom(bool in) {
  static engine::Ref<sniper> found;
  sniper* rifle = engine::cachedObjectOfType(found);
  if (!rifle || !rifle->gameObject()->activeInHierarchy() || !rifle->aimSlider || !rifle->aimSlider->gameObject()->activeInHierarchy()) return;
  const float wanted = in ? kZoomedField : kUnzoomed;
  // Callers ask every frame; the slider is set only on a change.
  if (rifle->aimSlider->value != wanted) rifle->aimSlider->setValue(wanted);
}

}  // namespace AutoplayScope
