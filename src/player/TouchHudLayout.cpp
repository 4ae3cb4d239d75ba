/*
 * Applies the stored stick mode at start and the stored control positions at the first update.
 */
#include "player/TouchHudLayout.h"

#include "front_end/TouchLayout.h"
#include "game_flow/GameKeys.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/UiModule.h"

void TouchHudLayout::start() {
  // Only a stored 1 fixes the stick; any other value leaves it floating.
  const bool fixed = GameKeys::get(GameKeys::FixedStick) == 1;
  for (engine::TouchJoystick* stick : gameObject()->getComponentsInChildren<engine::TouchJoystick>(true))
    stick->floating = !fixed;
}

void TouchHudLayout::update() {
  if (placed_) return;
  placed_ = true;
  TouchLayout::applyAll(*gameObject(), TouchLayout::load(engine::UiModule::of(*this).screenSize()));
}

GF_REGISTER_COMPONENT(TouchHudLayout, "TouchHudLayout");
