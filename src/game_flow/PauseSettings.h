#pragma once
#include "platform/core/Component.h"

/// The settings page of the pause panel: opening it swaps the pause panel for the page and
/// shows every settings group of the level (see SettingsView); closing goes back to pause.
class PauseSettings : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pausePanel;
  /// The page itself: its title and the way back.
  engine::Ref<engine::GameObject> settingsPanel;

  static void reflect(engine::TypeBuilder<PauseSettings>& t);
  /// The pause panel's settings button.
  void Open();
  /// The page's back button; also right for leaving the pause by other means.
  void Close();

 private:
  void showPage(bool shown);
};
