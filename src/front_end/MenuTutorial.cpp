/*
 * Runs the FirstStep event at each start until TutorialOne stores the Tutorial flag, which start
 * tests through the same key.
 */
#include "front_end/MenuTutorial.h"

#include "game_flow/GameKeys.h"

void MenuTutorial::reflect(engine::TypeBuilder<MenuTutorial>& t) {
  t.field("FirstStep", &MenuTutorial::FirstStep).message("TutorialOne", &MenuTutorial::TutorialOne);
}

void MenuTutorial::start() {
  if (!GameKeys::isSet(GameKeys::Tutorial)) FirstStep.invoke();
}

void MenuTutorial::TutorialOne() { GameKeys::setFlag(GameKeys::Tutorial); }

GF_REGISTER_COMPONENT(MenuTutorial, "MenuTutorial");
