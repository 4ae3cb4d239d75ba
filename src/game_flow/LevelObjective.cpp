/*
 * Builds the short goal sentence for a level from the stored mode and the controllers found in the
 * scene. Campaign and sniper count the level's enemy list, while the remaining branches read wave
 * counts or a kill target. A controller that is absent leads to a general sentence or an empty
 * string.
 */
#include "game_flow/LevelObjective.h"

#include <algorithm>

#include "Rotwalk/WaveSpawner.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/TeamDeathManager.h"
#include "game_flow/TrainingGround.h"
#include "platform/core/Objects.h"

namespace LevelObjective {

namespace {
// Only exactly one takes the singular: 1 gives "1 wave", 0 gives "0 waves".
std::string counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Any mode other than campaign is read from the sniper table, so the caller must pass one of those
// two. Zero covers a missing run, a missing controller and a level beyond the table.
size_t soldiersToBeat(std::string_view mode) {
  const GameManager* run = GameManager::Instance();
  const int index = run ? run->currentLevel - 1 : -1;
  if (index < 0) return 0;
  if (mode == PlayModes::Campaign) {
    const LevelsController* levels = LevelsController::Instance();
    if (!levels || static_cast<size_t>(index) >= levels->levelData.size()) return 0;
    return levels->levelData[index].enemiesType.size();
  }
  const LevelsControllerSniper* levels = LevelsControllerSniper::Instance();
  if (!levels || static_cast<size_t>(index) >= levels->levelManager.size()) return 0;
  return levels->levelManager[index].enemiesType.size();
}
}  // namespace

std::string text() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  if (mode == PlayModes::Campaign || mode == PlayModes::Sniper) {
    const size_t soldiers = soldiersToBeat(mode);
    // A zero count yields no text instead of "Eliminate 0 soldiers".
    return soldiers ? "Eliminate " + counted(soldiers, "soldier", "soldiers") : std::string();
  }
  if (mode == PlayModes::Zombie) {
    const Rotwalk::WaveSpawner* waves = Rotwalk::WaveSpawner::Instance.get();
    return waves && !waves->_Waves.empty() ? "Survive " + counted(waves->_Waves.size(), "wave", "waves")
                                           : "Survive the zombie waves";
  }
  if (mode == TrainingGround::kMode) {
    const TrainingGround* ground = engine::findObjectOfType<TrainingGround>();
    // The floor of 1 also stops a negative count from wrapping to a huge unsigned number.
    return ground ? "Clear " + counted(static_cast<size_t>(std::max(ground->waveCount, 1)), "wave", "waves") + " of targets"
                  : std::string();
  }
  // Decided by the controller's presence, not by the mode's name.
  if (TeamDeathManager::Instance())
    return "First team to " + std::to_string(TeamDeathManager::kWinningKills) + " kills wins";
  return {};
}

}  // namespace LevelObjective
