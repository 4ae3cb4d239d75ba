/*
 * Selects the stored map in the menu, then refreshes the level grids; without a menu it does
 * nothing.
 */
#include "front_end/UILvlOpen.h"

#include "front_end/MenuManager.h"

void UILvlOpen::reflect(engine::TypeBuilder<UILvlOpen>&) {}

void UILvlOpen::onEnable() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  menu->MapSelectionIndex(MenuManager::storedMapIndex());
  menu->UpdateLvlsUI();
}

GF_REGISTER_COMPONENT(UILvlOpen, "UILvlOpen");
