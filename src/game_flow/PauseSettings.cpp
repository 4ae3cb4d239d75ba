/*
 * Swaps the pause panel for the settings page and back; both messages go through showPage, so the
 * panels and the settings groups change together.
 */
#include "game_flow/PauseSettings.h"

#include "game_flow/SettingsView.h"
#include "platform/core/Objects.h"

void PauseSettings::reflect(engine::TypeBuilder<PauseSettings>& t) {
  t.requiredField("pausePanel", &PauseSettings::pausePanel)
      .requiredField("settingsPanel", &PauseSettings::settingsPanel)
      .message("Open", &PauseSettings::Open)
      .message("Close", &PauseSettings::Close);
}

void PauseSettings::showPage(bool shown) {
  if (pausePanel) pausePanel->setActive(!shown);
  if (settingsPanel) settingsPanel->setActive(shown);
  // Open has to find groups that Close switched off, hence the search with true.
  for (SettingsView* view : engine::findObjectsOfType<SettingsView>(true)) view->gameObject()->setActive(shown);
}

void PauseSettings::Open() { showPage(true); }

void PauseSettings::Close() { showPage(false); }

GF_REGISTER_COMPONENT(PauseSettings, "PauseSettings");
