#include "front_end/MenuBack.h"

#include <algorithm>

#include "front_end/MenuManager.h"
#include "platform/input/Input.h"
#include "services/ReviewPrompt.h"

void MenuBack::reflect(engine::TypeBuilder<MenuBack>& t) {
  t.field("menu", &MenuBack::menu)
      .field("backTargets", &MenuBack::backTargets)
      .field("backButton", &MenuBack::backButton)
      .field("coveringOverlays", &MenuBack::coveringOverlays)
      .message("Back", &MenuBack::Back);
}

int MenuBack::target() const {
  if (!menu) return -1;
  const int panel = menu->currentPanelIndex();
  // A panel past the end of backTargets has no way back, just like an entry of -1.
  return panel >= 0 && panel < static_cast<int>(backTargets.size()) ? backTargets[static_cast<size_t>(panel)] : -1;
}

void MenuBack::Back() {
  // A dialog over the menu takes the back key for itself.
  if (!menu || ReviewPrompt::showing()) return;
  if (menu->overlayShown()) return menu->BackCustom();
  if (const int to = target(); to >= 0) menu->EnablePanel(to);
}

void MenuBack::update() {
  // "Cancel" is Escape, the phone's back key and the pad's Start/Back; "UiBack" is Backspace and
  // the pad's B. Crouch's C is a play key, not a way back.
  if (engine::Input::getButtonDown("Cancel") || engine::Input::getButtonDown("UiBack")) Back();
}

bool MenuBack::covered() const {
  return std::any_of(coveringOverlays.begin(), coveringOverlays.end(),
                     [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); });
}

void MenuBack::lateUpdate() {
  if (!backButton || !menu) return;
  const bool show = !covered() && (menu->overlayShown() ||
                                   (target() >= 0 && menu->currentPanelIndex() != MenuManager::FirstPanel));
  if (backButton->activeSelf() != show) backButton->setActive(show);
}

GF_REGISTER_COMPONENT(MenuBack, "MenuBack");
