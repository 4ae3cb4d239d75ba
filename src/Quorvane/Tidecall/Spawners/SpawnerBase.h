#pragma once
#include <string>

#include "Quorvane/Tidecall/Events/BoolEvent.h"
#include "Quorvane/Tidecall/Events/IntEvent.h"
#include "Quorvane/Tidecall/Spawners/ISpawner.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall {
class WaveConfigurator;
namespace EndPoints {
class EndPoint;
}
}  // namespace Quorvane::Tidecall

namespace Quorvane::Tidecall::Spawners {

/// What the three spawner kinds share: where created enemies go, the channels they report
/// through and the creation of one group.
class SpawnerBase : public engine::Component, public ISpawner {
 public:
  /// Groups per second as configured; seconds between groups once started.
  float spawnRate = 1.0f;
  /// Name of the scene object spawned enemies are put under.
  std::string enemyParentObject;
  /// Raised false when a wave starts, true when it is complete.
  engine::AssetRef<Events::BoolEvent> eventSpawnerFinished;
  /// +1 per created enemy, on both.
  engine::AssetRef<Events::IntEvent> eventDeployedEnemies, eventAliveEnemies;
  bool waveInProgress = false;
  engine::Ref<WaveConfigurator> waveConfig;
  engine::Ref<EndPoints::EndPoint> endPoints;

  engine::Transform* Parent() const { return parent_.get(); }
  bool SetEndPoints() const { return setEndPoints_; }

  void SetEndPoint(engine::GameObject* enemyTemplate, engine::GameObject* instance, int presetIndex) override;
  bool IsSpawnerDone() override { return !waveInProgress; }

 protected:
  template <class D>
  static void reflectBase(engine::TypeBuilder<D>& t) {
    t.field("spawnRate", &D::spawnRate)
        .field("enemyParentObject", &D::enemyParentObject)
        .field("eventSpawnerFinished", &D::eventSpawnerFinished)
        .field("eventDeployedEnemies", &D::eventDeployedEnemies)
        .field("eventAliveEnemies", &D::eventAliveEnemies)
        .field("waveInProgress", &D::waveInProgress);
  }
  /// Parent, pause between groups, end points and configurator; run at the spawner's start.
  void startBase();
  /// Registers one enemy template with the end points, when there are any.
  void registerTemplate(const engine::GameObject* enemyTemplate);
  /// Creates `count` enemies of `enemyTemplate` at the next start point, in formation.
  void createGroup(engine::GameObject* enemyTemplate, int count);
  /// Stops the running deployment, marks the wave as running and starts `deployment`.
  void runDeployment(engine::Routine deployment);
  /// The wave is over: not in progress, finished channel raised true.
  void reportFinished();
  /// Checked content: a negative rate (or 0 unless `zeroAllowed`) becomes 0.1 groups per second.
  void validateRate(bool zeroAllowed);

 private:
  engine::Ref<engine::Transform> parent_;
  bool setEndPoints_ = false;
  engine::RoutineHandle deployment_ = 0;
};

}  // namespace Quorvane::Tidecall::Spawners
