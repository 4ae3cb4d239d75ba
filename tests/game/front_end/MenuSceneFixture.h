#pragma once
// The shipped menu scene (build index 1) in a headless engine with the shipped content.
#include <string>

#include "front_end/MenuManager.h"
#include "front_end/Weapon_Manager.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "support/ContentFixture.h"
#include "support/UiTap.h"

namespace front_end::test {

class MenuSceneFixture : public engine::test::ContentFixture {
 protected:
  /// Loads the menu and runs its first frames; values stored before are what it finds.
  MenuManager& openMenu() {
    engine().scenes().loadNow(Scenes::Menu);
    frames(2);
    MenuManager* menu = MenuManager::Instance();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  engine::GameObject* canvas() { return engine::find("MenuCanvas"); }
  /// Taps the visible object of that name through the UI, as a finger would.
  bool tap(const std::string& name) {
    engine::GameObject* target = engine::test::activeChild(canvas(), name);
    if (!target) return false;
    const bool tapped = engine::test::tap(target);
    frames(1);
    return tapped;
  }
  /// The active main panel's index, -1 when none is.
  int shownPanel(const MenuManager& menu) const {
    int shown = -1;
    for (size_t i = 0; i < menu.reference.size(); ++i)
      if (menu.reference[i]->activeSelf()) {
        if (shown >= 0) return -2;  // two at once
        shown = static_cast<int>(i);
      }
    return shown;
  }
};

}  // namespace front_end::test
