#include "autoplay/ResultWatcher.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/InputScriptRunner.h"
#include "front_end/MenuManager.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiModule.h"
#include "player/playercontroller.h"

namespace autoplay {

namespace {
// An index outside the list or an empty slot counts as hidden.
bool shown(const GameManager* run, int panel) {
  if (panel < 0 || panel >= static_cast<int>(run->reference.size())) return false;
  const engine::GameObject* p = run->reference[static_cast<size_t>(panel)].get();
  return p && p->activeInHierarchy();
}
}  // namespace

// Only campaign and multiplayer read a stored map; the sniper and zombie modes have a fixed one.
// Empty values print as a dash, as in "result: none mode=- map=- level=0".
std::string ResultWatcher::resultLine(const std::string& what, int level) {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  std::string map = "-";
  if (mode == "Campaign") map = GameKeys::get(GameKeys::Map);
  else if (mode == "MultiPlayer") map = GameKeys::get(GameKeys::MultiPlayerMap);
  else if (mode == "Sniper") map = "CityArea";
  else if (mode == "Zombie") map = "NukeArea";
  return "result: " + what + " mode=" + (mode.empty() ? "-" : mode) + " map=" + (map.empty() ? "-" : map) +
         " level=" + std::to_string(level);
}

std::string ResultWatcher::panelResult(GameManager* run) {
  if (run != watched_.get()) {
    // A new level scene: only a panel that comes up from now on is a result.
    watched_.reset(run);
    // Both count as shown at first, so a panel already up is a result only after an update has
    // seen it hidden.
    shownBefore_[0] = shownBefore_[1] = true;
    return {};
  }
  const bool victory = shown(run, GameManager::VictoryPanel) || shown(run, GameManager::TdmVictoryPanel);
  const bool defeat = shown(run, GameManager::DefeatPanel) || shown(run, GameManager::TdmDefeatPanel);
  const bool risingVictory = victory && !shownBefore_[0];
  const bool risingDefeat = defeat && !shownBefore_[1];
  shownBefore_[0] = victory;
  shownBefore_[1] = defeat;
  // Victory takes precedence if both come up in the same frame.
  if (risingVictory) return "victory";
  if (risingDefeat) return "defeat";
  return {};
}

void ResultWatcher::tapNext() {
  // Stage 1 repeats on each update until the button can be located. Stage 2 lifts the finger at
  // the stored point, even if the button has moved since.
  if (tapStage_ == 1) {
    engine::GameObject* next = engine::find("Next");
    if (!next || !next->getComponent<engine::Button>()) return;  // the panel is not up yet
    const auto corners = engine::UiModule::current().screenCorners(*next);
    if (!corners) return;
    tapAt_ = ((*corners)[0] + (*corners)[2]) * 0.5f;
    engine::InputScript::touchDown(1, tapAt_);
    tapStage_ = 2;
  } else if (tapStage_ == 2) {
    engine::InputScript::touchUp(1, tapAt_);
    tapStage_ = 0;
  }
}

void ResultWatcher::update() {
  if (done_) return;
  if (tapStage_ != 0) return tapNext();
  GameManager* run = GameManager::Instance();
  const int level = run ? run->currentLevel : 0;
  if (run) {
    const std::string result = panelResult(run);
    if (!result.empty()) {
      seen_ = result;
      seenLevel_ = level;
      // The chain ends where there is no next level (its button is hidden on a mode's last one).
      if (result == "victory" && nextLevels > 0 && run->nextState && run->nextState->activeInHierarchy()) {
        --nextLevels;
        std::printf("%s\n", resultLine(result, level).c_str());
        std::fflush(stdout);
        tapStage_ = 1;
        return;
      }
      if (exitOnResult) finish(result, level, 0);
      else engine::Log::info(resultLine(result, level));
      return;
    }
  }
  if (exitOnResult && scriptEndedOnMenu()) return finish("none", 0, 0);
  if (maxSeconds && engine::Time::unscaledTime() >= *maxSeconds) {
    if (seen_.empty()) finish("none", level, 3);
    else finish(seen_, seenLevel_, 0);
  }
}

bool ResultWatcher::scriptEndedOnMenu() {
  const InputScriptProgress* script = engine::Engine::current().findModule<InputScriptProgress>();
  if (!script || !script->finished) return false;
  // The loading bar is on its way to a level: the run goes on there.
  const MenuManager* menu = MenuManager::Instance();
  return menu && menu->isActiveAndEnabled() && menu->currentPanelIndex() != MenuManager::LoadingPanel;
}

void ResultWatcher::finish(const std::string& what, int level, int exitCode) {
  done_ = true;
  engine::Engine& engine = engine::Engine::current();
  RunOutcome& outcome = engine.module<RunOutcome>();
  outcome.line = resultLine(what, level);
  outcome.exitCode = exitCode;
  // Pacing is read from many runs: how long the level took and what it cost the player.
  // A dead player's body may be gone by the time the panel shows: it lost all its health.
  const playercontroller* player = engine::findObjectOfType<playercontroller>();
  if (player || what == "defeat") {
    std::printf("run: %.1f s of play, player health %.0f\n", engine::Time::timeSinceLevelLoad(),
                player ? std::max(0.0f, player->hitpoints) : 0.0f);
  }
  std::printf("%s\n", outcome.line.c_str());
  std::fflush(stdout);
  engine.requestQuit();
}

}  // namespace autoplay
