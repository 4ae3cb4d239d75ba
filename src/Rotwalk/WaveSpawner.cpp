/*
 * Creates all zombies of all waves up front, then drives the waves with routines. StartWave moves
 * on from a cleared wave, waits out the delay and starts Activation, which brings zombies out one
 * at a time at claimed spawn points. Each death comes back through zombieLeft, which frees the
 * point, drops the zombie from its wave and runs StartWave again. A SpawnHelper component marks a
 * zombie as already out, and update retries an activation that found no point.
 */
#include "Rotwalk/WaveSpawner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Rotwalk/AudioTargetEnabler.h"
#include "Rotwalk/SpawnHelper.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Rotwalk {

engine::Ref<WaveSpawner> WaveSpawner::Instance;

namespace {
// Seconds waited before each zombie is brought out.
constexpr float kActivationGap = 1.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFinalSlowMotion = 0.1f;
constexpr float kFinalBannerRealSeconds = 3.0f;
constexpr int kFinalFontSize = 60;
// Banner recognises the final banner by comparing its text with this constant, so StartWave has to
// pass exactly this one.
constexpr const char* kAllSurvived = "All waves Survived !";
// Where a player looks at a spawn point: about a zombie's head height.
constexpr float kSpawnHeadHeight = 1.5f;
// Half the widest view the game opens (16:9 at the default field of view), with a margin.
constexpr float kViewHalfAngle = 55.0f;
constexpr int kNearestChoices = 3;

// Used both to build the wave-cleared banner and to recognise it in Banner, so the wording lives
// in one place.
std::string survivedText(int wavesCleared) { return "Wave " + std::to_string(wavesCleared) + " Survived !"; }

// Null for a missing parent or an index past the last child, so callers test the result instead of
// the child count.
engine::GameObject* childOf(engine::GameObject* parent, size_t index) {
  if (!parent) return nullptr;
  const auto& children = parent->transform()->children();
  return index < children.size() ? children[index]->gameObject() : nullptr;
}
}  // namespace

void WaveSpawner::reflect(engine::TypeBuilder<WaveSpawner>& t) {
  t.field("Target", &WaveSpawner::Target)
      .field("maxSpawnDistance", &WaveSpawner::maxSpawnDistance)
      .range(0.1, 10000)  // at 0 no point is ever in reach
      .field("UIDuration", &WaveSpawner::UIDuration)
      .field("WaveStartDelay", &WaveSpawner::WaveStartDelay)
      .range(0, 600)
      .field("_Waves", &WaveSpawner::_Waves)
      .field("_SpawnPoints", &WaveSpawner::_SpawnPoints)
      .field("_soundProperties", &WaveSpawner::_soundProperties)
      .field("_currentWave", &WaveSpawner::_currentWave)
      .field("_currentWaveTotalZombies", &WaveSpawner::_currentWaveTotalZombies)
      .field("_totalZombiesSpawned", &WaveSpawner::_totalZombiesSpawned)
      .field("_delayTimer", &WaveSpawner::_delayTimer)
      .field("WavesHUD", &WaveSpawner::WavesHUD)
      .field("retryInterval", &WaveSpawner::retryInterval)
      .field("chooseByDistance", &WaveSpawner::chooseByDistance)
      .field("minSpawnDistance", &WaveSpawner::minSpawnDistance)
      .field("spawnOutOfView", &WaveSpawner::spawnOutOfView)
      .field("maxAlive", &WaveSpawner::maxAlive)
      .field("waveNoise", &WaveSpawner::waveNoise)
      .message("StartWave", &WaveSpawner::StartWave)
      .message("StartWaveRoutine", &WaveSpawner::StartWaveRoutine)
      .message("InitializeWaves", &WaveSpawner::InitializeWaves)
      .message("SpawnAllWaves", &WaveSpawner::SpawnAllWaves);
}

std::string WaveSpawner::contentProblem() const {
  if (_Waves.empty()) return "field '_Waves': a zombie level needs at least one wave";
  if (_SpawnPoints.empty()) return "field '_SpawnPoints': the waves need at least one spawn point";
  return {};
}

void WaveSpawner::awake() {
  Instance.reset(this);
  _soundProperties.addSource(*gameObject());
}

void WaveSpawner::onDestroy() {
  // Cleared only while it still points here, so destroying an older spawner does not unregister a
  // newer one.
  if (Instance.get() == this) Instance.reset();
}

void WaveSpawner::start() {
  // The order matters: InitializeWaves gives each wave one zombie of each type, SpawnAllWaves
  // counts those and adds the rest, and StartWave would take a wave with an empty list for a
  // cleared one.
  InitializeWaves();
  SpawnAllWaves();
  startRoutine(StartWave(true));
}

// ---- creating the zombies -------------------------------------------------------------------

void WaveSpawner::createZombie(int wave, const RotwalkZombieStateManager& type) {
  engine::World& world = gameObject()->world();
  engine::GameObject* zombie = world.cloneDetached(type.gameObject());
  zombie->setName(type.gameObject()->name() + " Wave : " + std::to_string(wave));
  // Inactive until its turn, so that its creation steps run once it carries its spawn record.
  zombie->setActive(false);
  zombie->transform()->setParent(transform(), false);
  zombie->transform()->setLocalPositionAndRotation(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  // Attached only once it is inactive, named and placed under the spawner.
  world.attach(zombie);
  _Waves[static_cast<size_t>(wave)]._myZombies.emplace_back(zombie);
  _totalZombiesSpawned += 1;
}

void WaveSpawner::InitializeWaves() {
  if (!Target) return engine::Log::warning("Please assign a Target");
  if (_SpawnPoints.empty()) return engine::Log::warning("Please assign Spawn Points");
  if (_Waves.empty()) return engine::Log::warning("Please Create at least one Wave to start!");
  for (size_t w = 0; w < _Waves.size(); ++w)
    for (const auto& type : _Waves[w]._ZombieTypes)
      if (type) createZombie(static_cast<int>(w), *type);
}

// Tops up each wave by coin flips over its types. With 2 types and NoOfZombies 5, InitializeWaves
// has made 2 and the loop adds 3 at random. With 4 types and NoOfZombies 3 the wave keeps its 4,
// since nothing is removed here.
void WaveSpawner::SpawnAllWaves() {
  for (size_t w = 0; w < _Waves.size(); ++w) {
    Wave& wave = _Waves[w];
    _currentWave = static_cast<int>(w);
    _currentWaveTotalZombies = static_cast<int>(wave._myZombies.size());
    // Waves without types are refused when content loads; this guards waves built in code.
    if (!wave.contentProblem().empty()) {
      engine::Log::warning("WaveSpawner: wave " + std::to_string(w) + ": " + wave.contentProblem() + "; it stays as it is");
      continue;
    }
    while (_currentWaveTotalZombies < wave.NoOfZombies) {
      for (const auto& type : wave._ZombieTypes) {
        // Tested before each type, so a pass over the types stops as soon as the wave is full.
        if (_currentWaveTotalZombies >= wave.NoOfZombies) break;
        if (engine::Random::value() <= 0.5f) {
          createZombie(_currentWave, *type);
          _currentWaveTotalZombies += 1;
        }
      }
    }
  }
  // Both fields served as loop counters above. From here on they mean the wave being played and
  // how many of its zombies have been activated, so they start again from 0.
  _currentWave = 0;
  _currentWaveTotalZombies = 0;
}

// ---- running the waves ----------------------------------------------------------------------

Wave* WaveSpawner::currentWave() {
  // Past the last wave there is no current one; the index equals the wave count once all are
  // cleared.
  if (_currentWave < 0 || static_cast<size_t>(_currentWave) >= _Waves.size()) return nullptr;
  return &_Waves[static_cast<size_t>(_currentWave)];
}

bool WaveSpawner::waveCleared() {
  const Wave* wave = currentWave();
  return wave && (wave->_myZombies.empty() || !wave->_myZombies.front());
}

void WaveSpawner::StartWaveRoutine(bool shouldPlayStartClip) { startRoutine(StartWave(shouldPlayStartClip)); }

// Runs at the level's start and again after each death. While zombies of the wave remain,
// _delayTimer is already past WaveStartDelay, so the call falls through to another activation.
// Once the wave is cleared, the index moves on and the timer restarts, which makes the same call
// wait out the pause before the next wave.
engine::Routine WaveSpawner::StartWave(bool shouldPlayStartClip) {
  // Keeps the win, its pay and its banner from happening twice.
  if (finished_) co_return;
  if (waveCleared()) {
    _currentWave += 1;
    _currentWaveTotalZombies = 0;
    // Nobody of the cleared wave is left, so all points start the next wave empty.
    for (WaveSpawnPoint& point : _SpawnPoints) point.currentlySpawned = 0;
    _soundProperties.PlayClip(WaveClipType::End);
    _delayTimer = 0.0f;
    // A death passes false, as it normally announces nothing; a new wave has to be announced all
    // the same.
    shouldPlayStartClip = true;
    // The index has already moved on, so it equals the number of waves cleared: after the first
    // wave it is 1, giving "Wave 1 Survived !".
    startRoutine(Banner(survivedText(_currentWave)));
  }
  // Comes before currentWave() is dereferenced below, which would be null past the last wave.
  if (static_cast<size_t>(_currentWave) >= _Waves.size()) {
    finished_ = true;
    _soundProperties.PlayClip(WaveClipType::Finish);
    startRoutine(Banner(kAllSurvived));
    if (GameManager* run = GameManager::Instance()) run->GameComplete();
    if (LevelManager* level = LevelManager::Instance()) level->SetFixedZombieLevelsCash();
    co_return;
  }
  if (_currentWaveTotalZombies >= currentWave()->NoOfZombies) co_await engine::nextFrame();
  // Leaves the timer just above WaveStartDelay, which secondsToNextWave reads as the end of the
  // countdown.
  while (_delayTimer <= WaveStartDelay) {
    _delayTimer += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  SpawnThisWaveZombies(shouldPlayStartClip);
}

void WaveSpawner::SpawnThisWaveZombies(bool shouldPlayStartClip) {
  // Only a new wave gets the noise, the clip and the banner; a call after a single death goes
  // straight to activation.
  if (shouldPlayStartClip) {
    if (AudioTargetEnabler* noises = waveNoise.get()) noises->EnableTarget();
    _soundProperties.PlayClip(WaveClipType::Start);
    startRoutine(Banner("Wave " + std::to_string(_currentWave + 1)));
  }
  startRoutine(Activation());
}

engine::Routine WaveSpawner::Activation() {
  Wave* wave = currentWave();
  if (!wave) co_return;
  const int waveIndex = _currentWave;
  // A copy, because zombieLeft erases from _myZombies while this routine is waiting, which would
  // invalidate an iteration over the original.
  const std::vector<engine::Ref<engine::GameObject>> snapshot = wave->_myZombies;
  // Keeps update from starting a retry beside a running pass. Every path after this point must
  // reach the decrement at the end, so the loop is left with break and not with co_return.
  ++activationsRunning_;
  bool gaveUp = false;
  for (const engine::Ref<engine::GameObject>& zombie : snapshot) {
    // Skips zombies that died since the copy was taken and those already out, without spending the
    // gap on them.
    if (!zombie || zombie->getComponent<SpawnHelper>()) continue;
    co_await engine::wait(kActivationGap);
    // Another activation may have taken this zombie during the wait, or the wave moved on.
    if (!zombie || zombie->getComponent<SpawnHelper>() || waveIndex != _currentWave) continue;
    engine::Transform* point = ChooseSpawnPoint();
    // No point now means none for the rest of the pass either, so it stops here. The next death or
    // the timed retry in update starts a new pass over the zombies still waiting.
    if (!point) {
      // Logged once per stall, not at each retry.
      if (!stalled_) engine::Log::info("No spawn Point Found");
      stalled_ = true;
      nextRetry_ = engine::Time::time() + retryInterval;
      gaveUp = true;
      break;
    }
    activate(*zombie, *point);
  }
  // A full pass leaves every zombie of the wave with a record: nothing is waiting any more.
  if (!gaveUp) stalled_ = false;
  --activationsRunning_;
}

void WaveSpawner::update() {
  // Activation stops when no spawn point is free and near; with no zombie left alive to restart
  // it, the wave would never end, so it is tried again while nothing else is activating.
  if (!stalled_ || finished_ || activationsRunning_ > 0 || engine::Time::time() < nextRetry_) return;
  if (anyActivatedAlive()) return;  // its death restarts activation, as the rule has it
  // Moved on before the routine starts, so that attempts stay at least retryInterval apart.
  nextRetry_ = engine::Time::time() + retryInterval;
  startRoutine(Activation());
}

bool WaveSpawner::anyActivatedAlive() { return activatedAlive() > 0; }

// Chooses a point and claims a place on it. The result is null at the maxAlive limit too, so
// Activation treats that limit like full points: with maxAlive 6 and 6 zombies out, the seventh
// waits for a death.
engine::Transform* WaveSpawner::ChooseSpawnPoint() {
  if (!Target || (maxAlive > 0 && activatedAlive() >= maxAlive)) return nullptr;
  WaveSpawnPoint* chosen = nullptr;
  if (chooseByDistance) {
    chosen = nearestUsable();
  } else {
    for (WaveSpawnPoint& entry : _SpawnPoints) {
      if (!entry.SpawnPoint) continue;
      const float d = glm::distance(entry.SpawnPoint->position(), Target->position());
      if (d <= maxSpawnDistance && usable(entry, d)) {
        chosen = &entry;
        // The first match wins, which makes the list's order the priority.
        break;
      }
    }
  }
  if (!chosen) return nullptr;
  // The claim is given back by zombieLeft, which finds the entry by this same transform.
  chosen->currentlySpawned += 1;
  return chosen->SpawnPoint.get();
}

// Needs an entry whose SpawnPoint is set; both callers check that first. The cheap tests on room
// and distance come before the camera and physics ones.
bool WaveSpawner::usable(const WaveSpawnPoint& entry, float distance) const {
  if (!entry.hasRoom() || distance < minSpawnDistance) return false;
  if (!spawnOutOfView) return true;
  const engine::Camera* camera = engine::Camera::main();
  // With no camera there is no view to stay out of.
  if (!camera) return true;
  const engine::Transform* eye = camera->transform();
  const engine::Vec3 head = entry.SpawnPoint->position() + engine::Vec3(0.0f, kSpawnHeadHeight, 0.0f);
  const engine::Vec3 to = head - eye->position();
  const float far = glm::length(to);
  // A point at the eye itself gives no direction to divide out, and counts as seen.
  if (far < 1e-3f) return false;
  const float cosine = glm::dot(to / far, eye->forward());
  // A smaller cosine is a wider angle. The limit is cos 55°, about 0.57: a point 60° off the view
  // axis has 0.5 and is usable, one 30° off has 0.87 and needs something in between to hide it.
  if (cosine < std::cos(glm::radians(kViewHalfAngle))) return true;
  // In front of the camera but behind a wall is out of view too.
  return engine::Physics::linecast(eye->position(), head, engine::LayerMask::getMask({"Default"}), false);
}

// Sorts usable points into those within maxSpawnDistance and those beyond, and falls back on the
// second group only when the first is empty. Target must be set, which ChooseSpawnPoint checks.
WaveSpawnPoint* WaveSpawner::nearestUsable() {
  std::vector<std::pair<float, WaveSpawnPoint*>> inReach, beyond;
  for (WaveSpawnPoint& entry : _SpawnPoints) {
    if (!entry.SpawnPoint) continue;
    const float d = glm::distance(entry.SpawnPoint->position(), Target->position());
    if (!usable(entry, d)) continue;
    (d <= maxSpawnDistance ? inReach : beyond).emplace_back(d, &entry);
  }
  const auto byDistance = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!inReach.empty()) {
    // One of the nearest few, so that a wave comes from more than one side.
    std::sort(inReach.begin(), inReach.end(), byDistance);
    // With usable points at 4, 9, 12 and 14 metres and a reach of 15, the pick falls among 4, 9
    // and 12. With fewer than three points the range shrinks to the list's size.
    const int pick = engine::Random::range(0, std::min<int>(kNearestChoices, static_cast<int>(inReach.size())));
    return inReach[static_cast<size_t>(pick)].second;
  }
  if (beyond.empty()) return nullptr;
  return std::min_element(beyond.begin(), beyond.end(), byDistance)->second;
}

int WaveSpawner::activatedAlive() const {
  if (_currentWave < 0 || static_cast<size_t>(_currentWave) >= _Waves.size()) return 0;
  int alive = 0;
  // A live reference with a SpawnHelper is out; one without it is still waiting its turn.
  for (const auto& zombie : _Waves[static_cast<size_t>(_currentWave)]._myZombies)
    if (zombie && zombie->getComponent<SpawnHelper>()) ++alive;
  return alive;
}

float WaveSpawner::secondsToNextWave() const {
  // The countdown ends only when the timer has passed the delay, matching StartWave's loop. With a
  // delay of 5, a timer at 1.5 gives 3.5 and one at exactly 5 gives 0.
  if (finished_ || _delayTimer > WaveStartDelay) return -1.0f;
  return WaveStartDelay - _delayTimer;
}

int WaveSpawner::zombiesLeft() const {
  if (_currentWave < 0 || static_cast<size_t>(_currentWave) >= _Waves.size()) return 0;
  int left = 0;
  // Counts waiting zombies as well as those out, unlike activatedAlive.
  for (const auto& zombie : _Waves[static_cast<size_t>(_currentWave)]._myZombies)
    if (zombie) ++left;
  return left;
}

void WaveSpawner::activate(engine::GameObject& zombie, engine::Transform& point) {
  // The record and the place at the point come before setActive, so the zombie wakes up already
  // knowing its target, wave and point.
  zombie.addComponent<SpawnHelper>()->Initialize(Target.get(), _currentWave, &point, this);
  zombie.transform()->setParent(&point, false);
  zombie.transform()->setLocalPositionAndRotation(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  zombie.setActive(true);
  _currentWaveTotalZombies += 1;
}

// The point is freed and the zombie erased before StartWave runs, because StartWave judges the
// wave cleared by what is left in the list.
void WaveSpawner::zombieLeft(engine::GameObject& zombie, int wave, engine::Transform* spawnPoint) {
  for (WaveSpawnPoint& entry : _SpawnPoints)
    if (entry.SpawnPoint.get() == spawnPoint) entry.currentlySpawned -= 1;
  // The wave number comes from the zombie's record, so the right list is searched even if the
  // current wave has changed.
  if (wave >= 0 && static_cast<size_t>(wave) < _Waves.size()) {
    auto& zombies = _Waves[static_cast<size_t>(wave)]._myZombies;
    zombies.erase(std::remove_if(zombies.begin(), zombies.end(),
                                 [&](const engine::Ref<engine::GameObject>& z) { return z.get() == &zombie; }),
                  zombies.end());
  }
  startRoutine(StartWave(false));
}

// ---- the banner -----------------------------------------------------------------------------

void WaveSpawner::showBannerElement(int child, bool shown) {
  if (!WavesHUD) return;
  engine::GameObject* banner = WavesHUD->gameObject();
  const size_t count = banner->transform()->children().size();
  // A negative child means the last one. With no children count - 1 wraps round, but the next line
  // returns before the index is used.
  const size_t index = child < 0 ? count - 1 : static_cast<size_t>(child);
  if (count == 0) return;
  if (engine::GameObject* element = childOf(banner, index)) element->setActive(shown);
}

// Each frame closes a growing share of the gap that remains. From 0 to 1 in steps of 0.05 s the
// alpha runs 0, 0.25, 0.63, 0.91, and the last line then sets the exact end value, whatever the
// frame rate.
engine::Routine WaveSpawner::fadeBanner(float to) {
  float et = 0.0f;
  while (et < kFadeSeconds) {
    // Tested each frame, as the banner may be destroyed between frames.
    if (WavesHUD) WavesHUD->alpha += (to - WavesHUD->alpha) * std::clamp(et / kFadeSeconds, 0.0f, 1.0f);
    et += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  if (WavesHUD) WavesHUD->alpha = to;
}

// Prepares the HUD's children, shows the text, fades it in, holds it for UIDuration and fades it
// out. The text itself selects the kind of banner: final, wave cleared, or wave start for anything
// else.
engine::Routine WaveSpawner::Banner(std::string text) {
  showBannerElement(1, false);
  if (LevelManager* level = LevelManager::Instance(); level && level->ZombieModeStart)
    level->ZombieModeStart->setActive(true);
  showBannerElement(0, false);
  engine::GameObject* textObject = WavesHUD ? childOf(WavesHUD->gameObject(), 0) : nullptr;
  engine::Text* label = textObject ? textObject->getComponent<engine::Text>() : nullptr;
  if (WavesHUD) WavesHUD->gameObject()->setActive(true);
  if (label) label->text = text;
  engine::Log::info(text);
  if (text == kAllSurvived) {
    engine::Time::setTimeScale(kFinalSlowMotion);
    showBannerElement(-1, false);
    showBannerElement(0, true);
    if (label) {
      label->text = "CLEAR";
      label->fontSize = kFinalFontSize;
    }
    // Real time, because three seconds counted at a time scale of 0.1 would last thirty.
    co_await engine::waitRealtime(kFinalBannerRealSeconds);
    // A pause (or an end panel) taken during the slow motion stopped time: it holds.
    if (engine::Time::timeScale() == kFinalSlowMotion) engine::Time::setTimeScale(1.0f);
  } else if (text == survivedText(_currentWave)) {
    // The wave-cleared banner shows its text too: a banner with its words hidden tells nothing.
    showBannerElement(0, true);
  } else {
    // Child 1 appears only in this case; it was hidden at the top, so a banner of another kind
    // does not inherit it.
    showBannerElement(1, true);
    showBannerElement(0, true);
  }
  co_await fadeBanner(1.0f);
  co_await engine::wait(UIDuration);
  co_await fadeBanner(0.0f);
  if (WavesHUD) WavesHUD->gameObject()->setActive(false);
}

GF_REGISTER_COMPONENT(WaveSpawner, "Rotwalk.WaveSpawner");

}  // namespace Rotwalk
