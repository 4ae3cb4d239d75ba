/*
 * Runs a practice session by polling the wave manager and its child objects each frame. A delayed
 * call starts a round, update notices it running and hands out ammunition, and the next round is
 * queued once the field is empty. Units are followed from spawn to removal, which is how a kill is
 * told from an escape. Too many escapes end the run in defeat, a cleared field after the last wave
 * in victory, and nothing more is processed after either.
 */
#include "game_flow/TrainingGround.h"

#include <algorithm>
#include <string>

#include "Quorvane/Tidecall/Spawners/ISpawner.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "Quorvane/Tidecall/WaveManager.h"
#include "Skirmark/HealthScript.h"
#include "front_end/SoundController.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/ui/Text.h"
#include "player/machinegun.h"

namespace {
constexpr float kVictoryPanelDelay = 2.0f;
}  // namespace

void TrainingGround::reflect(engine::TypeBuilder<TrainingGround>& t) {
  t.field("waveManager", &TrainingGround::waveManager)
      .field("waveText", &TrainingGround::waveText)
      .field("waveCount", &TrainingGround::waveCount)
      .field("firstWaveDelay", &TrainingGround::firstWaveDelay)
      .field("nextWaveDelay", &TrainingGround::nextWaveDelay)
      .field("corpseSeconds", &TrainingGround::corpseSeconds)
      .field("escapeLimit", &TrainingGround::escapeLimit)
      .field("ammoPerWave", &TrainingGround::ammoPerWave)
      .message("StartNextWave", &TrainingGround::StartNextWave)
      .message("ShowVictory", &TrainingGround::ShowVictory);
}

int TrainingGround::writeDirectStart() {
  // Must be stored before the scene loads: start() reads it and switches the component off for any
  // other mode.
  GameKeys::set(GameKeys::Mode, kMode);
  return kScene;
}

void TrainingGround::start() {
  if (GameKeys::get(GameKeys::Mode) != kMode || !waveManager) {
    if (!waveManager) engine::Log::warning("TrainingGround: no WaveManager set");
    setEnabled(false);
    return;
  }
  // The level number and enemy count of the other modes mean nothing here.
  if (GameManager* run = GameManager::Instance()) {
    if (run->levelNumberG) run->levelNumberG->setActive(false);
    if (run->totalKillG) run->totalKillG->setActive(false);
  }
  invoke("StartNextWave", firstWaveDelay);
  // Tells update that a call is already pending, so it does not queue a second one.
  nextScheduled_ = true;
  showProgress();
}

void TrainingGround::StartNextWave() {
  // Cleared before the checks, so that a refused call does not keep update from scheduling
  // another.
  nextScheduled_ = false;
  if (over_ || !waveManager || allWavesSent()) return;
  if ((waveManager->SpawnersStarted() && !waveManager->SpawnersFinished()) || targetsLeft()) return;
  engine::Log::info("training: sending the next wave");
  waveManager->StartAllConfigWaves(-1);
}

void TrainingGround::update() {
  if (over_) return;
  trackUnits();
  // A round counts from the frame the manager reports it running, whoever started it.
  const bool running = waveManager->SpawnersStarted() && !waveManager->SpawnersFinished();
  // Only the change from idle to running counts; without the comparison with the last frame,
  // ammunition would be handed out on every frame of the round.
  if (running && !roundRunning_) {
    wavesStarted_ = std::min(wavesStarted_ + 1, waveCount);
    engine::Log::info("training: wave " + std::to_string(wavesStarted_) + " of " + std::to_string(waveCount));
    handOutAmmo();
    showProgress();
  }
  roundRunning_ = running;
  // Defeat is tested first: if the last target of the last wave is also the eighth to escape, the
  // field is empty and the run would otherwise end as a victory.
  if (escaped_ >= escapeLimit) return finish(false);
  if (running || targetsLeft()) return;
  if (allWavesSent()) return finish(true);
  if (!nextScheduled_ && waveManager->SpawnersFinished()) {
    invoke("StartNextWave", nextWaveDelay);
    nextScheduled_ = true;
  }
}

// A fall is noted while the unit still exists, so a reference that has gone empty without that
// mark means an escape.
void TrainingGround::trackUnits() {
  // Units the spawners put under the manager since the last frame.
  for (engine::Transform* child : waveManager->transform()->children()) {
    engine::GameObject* unit = child->gameObject();
    const bool known = std::any_of(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.unit.get() == unit; });
    if (!known) tracked_.push_back({unit, false});
  }
  for (Tracked& t : tracked_) {
    if (!t.unit) {
      // Gone without falling: it walked into the far end.
      if (!t.fallen) {
        ++escaped_;
        engine::Log::info("training: a target got through (" + std::to_string(escaped_) + " of " +
                          std::to_string(escapeLimit) + " allowed)");
        showProgress();
      }
      continue;
    }
    const auto* health = t.unit->getComponent<Skirmark::HealthScript>();
    // The mark makes each fall count once and schedules the removal once, although the body stays
    // for several more frames.
    if (!t.fallen && health && !health->alive()) {
      t.fallen = true;
      engine::destroy(t.unit.get(), corpseSeconds);
      // The soldiers' own death report knows only the other modes; the HUD counts the kill here.
      if (InGameProperties* hud = InGameProperties::Instance()) hud->BodyShotEvent();
    }
  }
  // Dropping the emptied entries keeps an escape from being counted again on the next frame.
  std::erase_if(tracked_, [](const Tracked& t) { return !t.unit; });
}

void TrainingGround::handOutAmmo() {
  for (machinegun* gun : engine::findObjectsOfType<machinegun>(true)) gun->ammo += ammoPerWave;
}

// Bodies waiting for removal are still children, so a wave counts as cleared only after the last
// one has disappeared.
bool TrainingGround::targetsLeft() const { return waveManager->transform()->childCount() > 0; }

bool TrainingGround::allWavesSent() const {
  for (const auto& config : waveManager->waveConfigurators) {
    Quorvane::Tidecall::Spawners::ISpawner* spawner = config ? config->SpawnerScript() : nullptr;
    // Wave indices start at 0, so with 3 waves each spawner is asked about wave 2. Entries without
    // a spawner are skipped, and with no spawner at all the answer is true.
    if (spawner && !spawner->IsWaveCompleted(waveCount - 1)) return false;
  }
  return true;
}

void TrainingGround::showProgress() {
  if (!waveText) return;
  // Before the first round starts the count is 0 but the text already reads WAVE 1 / 3.
  waveText->text = "WAVE " + std::to_string(std::max(wavesStarted_, 1)) + " / " + std::to_string(waveCount) +
                   "   ESCAPED " + std::to_string(escaped_) + " / " + std::to_string(escapeLimit);
}

void TrainingGround::finish(bool victory) {
  over_ = true;
  cancelInvoke();
  GameManager* run = GameManager::Instance();
  if (!run) return;
  if (!victory) return run->GameFail();
  // The victory screen is prepared only if the game manager accepts the ending.
  if (!run->endRun(RunResult::Ending::Victory)) return;
  // Practice pays nothing: no next level and no reward to double.
  if (run->nextState) run->nextState->setActive(false);
  for (const auto& button : run->rewardBtns)
    if (button) button->setActive(false);
  if (run->winEffect) run->winEffect->setActive(true);
  if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(AudioType::LevelCompleteAudio);
  startRoutine(ShowVictory());
}

engine::Routine TrainingGround::ShowVictory() {
  co_await engine::wait(kVictoryPanelDelay);
  // Fetched again because the manager may have gone during the wait.
  GameManager* run = GameManager::Instance();
  if (!run) co_return;
  if (run->winEffect) run->winEffect->setActive(false);
  run->EnableReference(GameManager::VictoryPanel);
  engine::Time::setTimeScale(0.0f);
}

GF_REGISTER_COMPONENT(TrainingGround, "TrainingGround");
