/*
 * Copies this component's enabled state onto another object's active state; with no object set,
 * both callbacks do nothing.
 */
#include "front_end/UiActivator.h"

void UiActivator::reflect(engine::TypeBuilder<UiActivator>& t) { t.field("environment", &UiActivator::environment); }

void UiActivator::onEnable() {
  if (environment) environment->setActive(true);
}

void UiActivator::onDisable() {
  if (environment) environment->setActive(false);
}

GF_REGISTER_COMPONENT(UiActivator, "UiActivator");
