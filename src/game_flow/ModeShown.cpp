/*
 * Switches its object off on waking unless the stored "Mode" is among the listed ones; an empty
 * list hides it in every mode.
 */
#include "game_flow/ModeShown.h"

#include <algorithm>

#include "game_flow/GameKeys.h"
#include "platform/core/GameObject.h"

void ModeShown::reflect(engine::TypeBuilder<ModeShown>& t) { t.field("modes", &ModeShown::modes); }

void ModeShown::awake() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) gameObject()->setActive(false);
}

GF_REGISTER_COMPONENT(ModeShown, "ModeShown");
