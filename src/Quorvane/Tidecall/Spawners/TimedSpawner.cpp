/*
 * Creates groups of weighted-random enemies with a fixed pause between them until a countdown runs
 * out, or without end. awake brings the configured values into range, start settles the endless
 * mode and registers the enemy templates, and StartWave launches deploy as a routine. maxTime
 * links the two halves: update counts it down while the wave runs, and deploy checks it before
 * each group.
 */
#include "Quorvane/Tidecall/Spawners/TimedSpawner.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvane::Tidecall::Spawners {

void TimedSpawnerEnemyWithWeight::reflect(engine::RecordBuilder<TimedSpawnerEnemyWithWeight>& r) {
  r.field("name", &TimedSpawnerEnemyWithWeight::name)
      .field("gameObject", &TimedSpawnerEnemyWithWeight::gameObject)
      .field("groupSize", &TimedSpawnerEnemyWithWeight::groupSize)
      .field("weight", &TimedSpawnerEnemyWithWeight::weight);
}

void TimedSpawner::reflect(engine::TypeBuilder<TimedSpawner>& t) {
  reflectBase(t);
  t.field("showEnemiesListControls", &TimedSpawner::showEnemiesListControls)
      .field("enemyList", &TimedSpawner::enemyList)
      .field("maxTime", &TimedSpawner::maxTime)
      .field("isEndless", &TimedSpawner::isEndless)
      .message("StartWave", static_cast<void (TimedSpawner::*)()>(&TimedSpawner::StartWave));
}

void TimedSpawner::awake() {
  if (maxTime < 0.0f) maxTime = 0.0f;
  validateRate(true);
  for (size_t i = 0; i < enemyList.size(); ++i) {
    enemyList[i].name = "Enemy " + std::to_string(i + 1);
    if (enemyList[i].groupSize <= 0) enemyList[i].groupSize = 1;
    if (enemyList[i].weight < 0) enemyList[i].weight = 0;
  }
}

void TimedSpawner::start() {
  startBase();
  // Decided here, before update or deploy change maxTime; awake has already raised negative values
  // to 0, so they count as endless too.
  isEndless = maxTime == 0.0f;
  for (const EnemyWithWeight& e : enemyList) registerTemplate(e.gameObject.get());
}

void TimedSpawner::update() {
  if (!isEndless && waveInProgress && maxTime > 0.0f) maxTime -= engine::Time::deltaTime();
}

void TimedSpawner::StartWave() { runDeployment(deploy()); }

void TimedSpawner::StartWave(int) {
  engine::Log::info("TimedSpawner does not have waves. Spawning like normal.");
  if (!waveInProgress) StartWave();
}

int TimedSpawner::GetEnemyIndex() const {
  int total = 0;
  for (const EnemyWithWeight& e : enemyList) total += e.weight;
  // With weights 1 and 3 a random value of 0.5 gives r = 2; entry 0 fails 2 < 1, r drops to 1, and
  // entry 1 is chosen by 1 < 3.
  float r = engine::Random::value() * static_cast<float>(total);
  for (size_t i = 0; i < enemyList.size(); ++i) {
    if (r < static_cast<float>(enemyList[i].weight)) return static_cast<int>(i);
    r -= static_cast<float>(enemyList[i].weight);
  }
  return -1;
}

engine::Routine TimedSpawner::deploy() {
  // Endless mode only needs a positive value to keep the loop going, since update leaves maxTime
  // alone then.
  if (isEndless) maxTime = 1.0f;
  while (maxTime > 0.0f) {
    // A draw that picks nobody (all weights 0, or the very top of the range) skips this group.
    const int i = GetEnemyIndex();
    if (i >= 0) createGroup(enemyList[static_cast<size_t>(i)].gameObject.get(), enemyList[static_cast<size_t>(i)].groupSize);
    // The time is tested again only after this pause, so the finished report can come up to about
    // one pause after maxTime runs out.
    co_await engine::wait(spawnRate);
  }
  reportFinished();
}

}  // namespace Quorvane::Tidecall::Spawners

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::TimedSpawner, "Quorvane.Tidecall.Spawners.TimedSpawner");
