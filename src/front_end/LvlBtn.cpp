/*
 * Turns a button's stored state into its look and its click into a level start. MenuManager's grid
 * code fills in the number, level and lock, showState draws them on enable, and press hands the
 * number to the MenuManager method for that level.
 */
#include "front_end/LvlBtn.h"

#include <string>

#include "front_end/MenuManager.h"
#include "player/PlayerUi.h"
#include "platform/ui/Button.h"

void LvlBtn::reflect(engine::TypeBuilder<LvlBtn>& t) {
  t.field("lvlNumber", &LvlBtn::lvlNumber)
      .field("lvlText", &LvlBtn::lvlText)
      .field("lockedObject", &LvlBtn::lockedObject)
      .field("selectedObject", &LvlBtn::selectedObject)
      .field("normalObject", &LvlBtn::normalObject)
      .field("isLcoked", &LvlBtn::isLcoked)
      .field("isSelected", &LvlBtn::isSelected)
      .field("level", &LvlBtn::level);
}

void LvlBtn::showState() {
  UiText::show(lvlText, std::to_string(lvlNumber));
  if (auto* button = getComponent<engine::Button>()) button->interactable = !isLcoked;
  PlayerUi::setActive(lockedObject, isLcoked);
  PlayerUi::setActive(normalObject, !isLcoked);
  // Locked wins over selected, and the selected object is shown together with the normal one, not
  // instead of it.
  PlayerUi::setActive(selectedObject, !isLcoked && isSelected);
}

void LvlBtn::onPointerClick(const engine::PointerEvent&) { press(); }

void LvlBtn::press() {
  // Checked here too, because a direct call of press does not pass through the Button's
  // interactable flag.
  if (isLcoked) return;
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  switch (level) {
    case Level::Octane: menu->OctaneLevelIndex(lvlNumber); break;
    case Level::Nuke: menu->NukeLevelIndex(lvlNumber); break;
    case Level::City: menu->CityLevelIndex(lvlNumber); break;
    case Level::Sniper: menu->LevelsIndexSniper(lvlNumber); break;
    case Level::Zombie: menu->LevelsIndexZombie(lvlNumber); break;
  }
}

GF_REGISTER_COMPONENT(LvlBtn, "LvlBtn");
