#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Quorvane::Tidecall::EndPoints {

/// Destinations shared by every enemy of one template; a destination found unreachable is
/// removed for all of them.
using PointList = std::vector<engine::Ref<engine::Transform>>;

/// One destination and the enemy templates allowed to walk to it (empty: every template).
struct SinglePoint {
  std::string name;
  engine::Ref<engine::Transform> endPoint;
  std::vector<engine::Ref<engine::GameObject>> enemies;

  static void reflect(engine::RecordBuilder<SinglePoint>& r);
};

/// The destinations a spawner's enemies may walk to, per enemy template.
class EndPoint : public engine::Component {
 public:
  bool showEndPointsListControls = true, showEnemiesListControls = true, showNoEndPointEnemiesListControls = true;
  std::vector<SinglePoint> endPoints;
  /// Give every destination a box volume of `colliderSize` when created.
  bool addColliders = false;
  bool triggerColliders = false;
  engine::Vec3 colliderSize{1.0f};
  /// Templates that never get a destination.
  std::vector<engine::Ref<engine::GameObject>> noEndPointEnemies;
  std::map<const engine::GameObject*, std::shared_ptr<PointList>> enemyEndPointsPairs;

  std::vector<SinglePoint>& EndPoints() { return endPoints; }
  std::vector<engine::Ref<engine::GameObject>>& NoEndPointEnemies() { return noEndPointEnemies; }

  /// Registers the destinations `enemyTemplate` may use, in list order; once per template.
  void SetValidEndPointsPerEnemy(const engine::GameObject* enemyTemplate);
  /// The template's destinations, or null when it has none or was never registered.
  std::shared_ptr<PointList> GetEndPoints(const engine::GameObject* enemyTemplate) const;

  static void reflect(engine::TypeBuilder<EndPoint>& t);
  void awake() override;

 private:
  bool excluded(const engine::GameObject* enemyTemplate) const;
};

}  // namespace Quorvane::Tidecall::EndPoints
