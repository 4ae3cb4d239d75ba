#include "player/MouseCapture.h"

#include "game_flow/GameManager.h"
#include "game_flow/SceneInstance.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Toast.h"
#include "player/PlayerInput.h"

namespace MouseCapture {

namespace {
engine::Ref<GameManager> levelCache;
engine::Ref<GameManager> levelHinted;
engine::Ref<GameManager> levelPaused;

bool showing(const GameManager& level, int panel) {
  return panel < static_cast<int>(level.reference.size()) && level.reference[panel] &&
         level.reference[panel]->activeSelf();
}

void capture(bool on) {
  if (released() == !on) return;
  PlayerInput::setCursorReleased(!on);
  engine::Log::info(on ? "mouse captured" : "mouse released");
}

// A free mouse that does not turn the view would puzzle a player who has just started a level.
void hintOncePerLevel(GameManager* level, const engine::InputModule& input) {
  if (!level || levelHinted.get() == level || input.mouseEmulatesTouch()) return;
  const engine::RenderModule* render = engine::Engine::current().findModule<engine::RenderModule>();
  if (!render || !render->window()) return;
  levelHinted.reset(level);
  engine::Toast::show("Click to look around, Esc to pause", 4.0f);
}

void pauseAndRelease(GameManager* level) {
  capture(false);
  if (level && showing(*level, GameManager::InPlay)) level->Pause();
}
}  // namespace

bool released() { return engine::Cursor::lockState() != engine::CursorLockMode::Locked; }

bool update() {
  const engine::InputModule& input = engine::InputModule::current();
  GameManager* level = SceneInstance::cached(levelCache);
  const bool inPlay = !level || showing(*level, GameManager::InPlay);
  if (input.focusLostThisFrame()) {
    pauseAndRelease(level);
  } else if (PlayerInput::backDown()) {
    // Esc in play pauses; Esc on the pause panel goes back to play with the mouse captured.
    if (inPlay) {
      pauseAndRelease(level);
    } else if (level && showing(*level, GameManager::PausePanel)) {
      level->Resume();
      capture(true);
    }
  } else if (!inPlay) {
    capture(false);  // a panel came up (pause button, victory, defeat): its buttons need the cursor
  } else if (level && levelPaused.get() == level) {
    capture(true);  // back from the pause panel by its button or the pad: play goes on looking
  } else if (input.viewClickedThisFrame()) {
    capture(true);
  } else if (released()) {
    hintOncePerLevel(level, input);
  }
  levelPaused.reset(level && showing(*level, GameManager::PausePanel) ? level : nullptr);
  // In play the arrows, Space and the pad's A walk and jump: no menu focus on the HUD.
  if (!level || showing(*level, GameManager::InPlay)) engine::UiModule::current().navigator().holdForPlay();
  return released();
}

}  // namespace MouseCapture
