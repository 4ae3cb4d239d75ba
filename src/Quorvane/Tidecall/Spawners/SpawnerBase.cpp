/*
 * Holds what the spawners share: setup, group creation and the reporting of a running wave. A
 * deployment routine started by runDeployment calls createGroup, which takes the start point and
 * formation from the WaveConfigurator, places each enemy and then sends it to an end point.
 * reportFinished closes the run that runDeployment opened.
 */
#include "Quorvane/Tidecall/Spawners/SpawnerBase.h"

#include "Quorvane/Tidecall/EndPoints/EndPoint.h"
#include "Quorvane/Tidecall/EndPoints/SetAgentDestination.h"
#include "Quorvane/Tidecall/Formations/IFormation.h"
#include "Quorvane/Tidecall/StartPoints/IStartPoint.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshAgent.h"

namespace Quorvane::Tidecall::Spawners {

// A rejected rate becomes 0.1, which startBase turns into a wait of 10.
void SpawnerBase::validateRate(bool zeroAllowed) {
  if (spawnRate < 0.0f || (!zeroAllowed && spawnRate == 0.0f)) spawnRate = 0.1f;
}

// Turns spawnRate from a rate into the wait between groups, 4 becoming 0.25. It must run once,
// after validateRate, because a second run would turn the wait back into a rate.
void SpawnerBase::startBase() {
  engine::GameObject* parent = enemyParentObject.empty() ? nullptr : engine::find(enemyParentObject);
  parent_.reset(parent ? parent->transform() : nullptr);
  // A timed spawner may be configured with rate 0: no pause between groups.
  spawnRate = spawnRate > 0.0f ? 1.0f / spawnRate : 0.0f;
  endPoints.reset(getComponent<EndPoints::EndPoint>());
  setEndPoints_ = static_cast<bool>(endPoints);
  waveConfig.reset(getComponent<WaveConfigurator>());
}

void SpawnerBase::registerTemplate(const engine::GameObject* enemyTemplate) {
  if (endPoints) endPoints->SetValidEndPointsPerEnemy(enemyTemplate);
}

void SpawnerBase::SetEndPoint(engine::GameObject* enemyTemplate, engine::GameObject* instance, int presetIndex) {
  auto* setter = instance->addComponent<EndPoints::SetAgentDestination>();
  if (!endPoints) return;
  // A template with no registered list gets the setter component but no destination.
  if (std::shared_ptr<EndPoints::PointList> list = endPoints->GetEndPoints(enemyTemplate))
    setter->CalculateValidPath(list, presetIndex);
}

void SpawnerBase::createGroup(engine::GameObject* enemyTemplate, int count) {
  if (!enemyTemplate || count <= 0) return;
  if (!waveConfig) {
    engine::Log::warning(gameObject()->name() + ": spawner without a WaveConfigurator");
    return;
  }
  if (!waveConfig->StartPointScript() || !waveConfig->FormationScript()) waveConfig->UpdateScriptReferences();
  StartPoints::IStartPoint* start = waveConfig->StartPointScript();
  Formations::IFormation* formation = waveConfig->FormationScript();
  const engine::Vec3 position = start ? start->GetPoint() : transform()->position();
  // One preset is drawn for the whole group, so its members try the same destination first; -1
  // leaves the choice to each member.
  int preset = -1;
  if (setEndPoints_ && endPoints)
    if (auto list = endPoints->GetEndPoints(enemyTemplate); list && !list->empty())
      preset = engine::Random::range(0, static_cast<int>(list->size()));
  std::vector<engine::Vec3> offsets;
  for (int k = 0; k < count; ++k) {
    engine::GameObject* instance = engine::instantiate(enemyTemplate, position, engine::Quat(1, 0, 0, 0), Parent());
    // The formation needs a live instance to measure, so it is made once, after the first enemy
    // exists. Members beyond the returned offsets stand on the start point itself.
    if (k == 0 && formation) offsets = formation->MakeFormation(instance, count);
    const engine::Vec3 placed = position + (k < static_cast<int>(offsets.size()) ? offsets[k] : engine::Vec3(0.0f));
    instance->transform()->setPosition(placed);
    // An active agent is warped too, so that it and the transform agree on the position.
    if (auto* agent = instance->getComponent<engine::NavMeshAgent>(); agent && agent->isActiveAndEnabled())
      agent->warp(placed);
    if (eventDeployedEnemies) eventDeployedEnemies->Raise(1);
    if (eventAliveEnemies) eventAliveEnemies->Raise(1);
    // Comes last because the path is calculated from the final position, and an enemy that can
    // reach nothing is destroyed in this call.
    if (setEndPoints_) SetEndPoint(enemyTemplate, instance, preset);
  }
}

void SpawnerBase::runDeployment(engine::Routine deployment) {
  // A spawner runs one deployment at a time; a new one stops the one before it.
  if (deployment_) stopRoutine(deployment_);
  // The wave is marked running before the deployment starts: a deployment with nothing left
  // to do ends at once, and its finished report must not be overwritten afterwards.
  if (eventSpawnerFinished && !waveInProgress) {
    waveInProgress = true;
    eventSpawnerFinished->Raise(false);
  }
  deployment_ = startRoutine(std::move(deployment));
}

void SpawnerBase::reportFinished() {
  // Cleared before the event because Raise is synchronous: a listener that starts the next wave at
  // once must find no wave in progress, or the false report would be skipped.
  waveInProgress = false;
  if (eventSpawnerFinished) eventSpawnerFinished->Raise(true);
}

}  // namespace Quorvane::Tidecall::Spawners
