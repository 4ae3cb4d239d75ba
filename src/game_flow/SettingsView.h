#pragma once
#include "platform/core/Component.h"

/// Marks a group of in-level settings controls (sliders, toggles) that the pause panel's
/// settings page shows; the groups live with the player and the HUD that own their values.
class SettingsView : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<SettingsView>&) {}
};
