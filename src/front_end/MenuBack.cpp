#include "front_end/MenuBack.h"

#include "front_end/MenuManager.h"
#include "platform/input/Input.h"
#include "services/ReviewPrompt.h"

void MenuBack::reflect(engine::TypeBuilder<MenuBack>& t) {
  t.field("menu", &MenuBack::menu)
      .field("backTargets", &MenuBack::backTargets)
      .field("backButton", &MenuBack::backButton)
      .message("Back", &MenuBack::Back);
}

int MenuBack::target() const {
  if (!menu) return -1;
  const int panel = menu->currentPanelIndex();
  return panel >= 0 && panel < static_cast<int>(backTargets.size()) ? backTargets[static_cast<size_t>(panel)] : -1;
}

void MenuBack::Back() {
  // A dialog over the menu takes the back key for itself.
  if (!menu || ReviewPrompt::showing()) return;
  if (menu->overlayShown()) return menu->BackCustom();
  if (const int to = target(); to >= 0) menu->EnablePanel(to);
}

void MenuBack::update() {
  // "Cancel" is Escape, the phone's back key and the pad's Start/Back; the pad's B is "Crouch".
  if (engine::Input::getButtonDown("Cancel") || engine::Input::getButtonDown("Crouch")) Back();
}

void MenuBack::lateUpdate() {
  if (!backButton || !menu) return;
  const bool show = menu->overlayShown() || (target() >= 0 && menu->currentPanelIndex() != MenuManager::FirstPanel);
  if (backButton->activeSelf() != show) backButton->setActive(show);
}

GF_REGISTER_COMPONENT(MenuBack, "MenuBack");
