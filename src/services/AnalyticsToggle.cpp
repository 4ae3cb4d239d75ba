/*
 * Mirrors the stored analytics switch on a toggle whenever the component is enabled, and stores
 * the player's changes.
 */
#include "services/AnalyticsToggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "services/Analyticsmanager.h"

void AnalyticsToggle::reflect(engine::TypeBuilder<AnalyticsToggle>& t) {
  t.message("SetAnalytics", &AnalyticsToggle::SetAnalytics);
}

void AnalyticsToggle::onEnable() {
  // Setting it without notifying keeps this refresh from calling SetAnalytics in turn.
  if (auto* toggle = gameObject()->getComponent<engine::Toggle>()) toggle->setIsOnWithoutNotify(Analyticsmanager::switchedOn());
}

void AnalyticsToggle::SetAnalytics(bool on) { Analyticsmanager::setSwitchedOn(on); }

GF_REGISTER_COMPONENT(AnalyticsToggle, "AnalyticsToggle");
