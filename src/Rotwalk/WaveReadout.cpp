/*
 * Turns the wave spawner's state into the HUD's three text lines. Each update builds the full set
 * of lines, compares it with the set kept from the last update and touches only what differs.
 * Without an enabled spawner the texts stay as they were.
 */
#include "Rotwalk/WaveReadout.h"

#include <algorithm>
#include <cmath>

#include "Rotwalk/WaveSpawner.h"
#include "platform/core/GameObject.h"

namespace Rotwalk {

void WaveReadout::reflect(engine::TypeBuilder<WaveReadout>& t) {
  t.field("waveText", &WaveReadout::waveText)
      .field("leftText", &WaveReadout::leftText)
      .field("nextWaveText", &WaveReadout::nextWaveText);
}

WaveReadout::Lines WaveReadout::linesFor(int waveIndex, int waveCount, int zombiesLeft, float secondsToNextWave) {
  Lines lines;
  // The index counts from 0: index 1 of 5 shows 2, and index 5, past the last wave, is held at 5.
  // The inner max keeps the clamp's bounds in order when there are no waves.
  const int shownWave = std::clamp(waveIndex + 1, 1, std::max(waveCount, 1));
  lines.wave = "WAVE " + std::to_string(shownWave) + " OF " + std::to_string(waveCount);
  lines.left = std::to_string(zombiesLeft) + (zombiesLeft == 1 ? " ZOMBIE LEFT" : " ZOMBIES LEFT");
  // Rounded up: 3.2 seconds left shows 4. A negative value means no countdown.
  if (secondsToNextWave >= 0.0f)
    lines.nextWave = "NEXT WAVE IN " + std::to_string(static_cast<int>(std::ceil(secondsToNextWave)));
  return lines;
}

void WaveReadout::update() {
  const WaveSpawner* spawner = WaveSpawner::Instance.get();
  if (!spawner || !spawner->isActiveAndEnabled()) return;
  Lines now = spawner->finished()
                  ? Lines{"WAVE " + std::to_string(spawner->waveCount()) + " OF " + std::to_string(spawner->waveCount()),
                          "0 ZOMBIES LEFT", ""}
                  : linesFor(spawner->_currentWave, spawner->waveCount(), spawner->zombiesLeft(),
                             spawner->secondsToNextWave());
  // Texts are laid out again when they change: only a change is written.
  if (now.wave != shown_.wave) UiText::show(waveText, now.wave);
  if (now.left != shown_.left) UiText::show(leftText, now.left);
  if (now.nextWave != shown_.nextWave && !now.nextWave.empty()) UiText::show(nextWaveText, now.nextWave);
  const bool next = !now.nextWave.empty();
  // nextShown_ starts true, so a first update without a countdown hides the object.
  if (next != nextShown_)
    if (engine::GameObject* o = nextWaveText.get()) o->setActive(next);
  nextShown_ = next;
  shown_ = std::move(now);
}

GF_REGISTER_COMPONENT(WaveReadout, "Rotwalk.WaveReadout");

}  // namespace Rotwalk
