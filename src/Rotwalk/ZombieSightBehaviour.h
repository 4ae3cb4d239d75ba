#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace Rotwalk {

class RotwalkZombieStateManager;

/// A tag the zombie reacts to when it sees it; a larger priority wins over a smaller one.
struct TargetsToDetect {
  std::string targetTag;
  int targetDetectionPriority = 1;

  static void reflect(engine::RecordBuilder<TargetsToDetect>& b) {
    b.field("targetTag", &TargetsToDetect::targetTag)
        .field("targetDetectionPriority", &TargetsToDetect::targetDetectionPriority);
  }
};

/// The view cone, searched every SearchIterationTime seconds, and the sensor sphere that hears.
struct ZombieSightBehaviour {
  std::vector<TargetsToDetect> targetsToDetect;
  float Range = 10.0f;
  /// Full width of the view cone in degrees; 0 sees nothing.
  float Angle = 0.0f;
  float SearchIterationTime = 0.25f;
  int targetMask = 0;
  int obstacleMask = 0;
  std::vector<engine::Ref<engine::Transform>> visibleTargets;
  RotwalkZombieStateManager* _stateManager = nullptr;

  /// Adds the "Sensor Trigger" child: a trigger sphere of radius Range on the sensor layer.
  engine::GameObject* CreateSensorTrigger();
  /// Runs a search every SearchIterationTime seconds for the zombie's life.
  engine::Routine SearchTargetsRoutine(float phase = 1.0f);
  /// One search of the cone: chase what is seen, remember where hidden targets were.
  void SearchVisibleTarget();
  /// The priority listed for `tag` (the last matching entry), 0 when unlisted.
  int priorityOf(const std::string& tag) const;
  /// Horizontal direction at `angle` degrees, relative to the zombie's heading unless global.
  engine::Vec3 DirFromAngle(float angle, bool isAngleGlobal) const;
  /// A navmesh point near a random point within `randomRange` of `fromPos`.
  engine::Vec3 RandomNavmeshPoint(const engine::Vec3& fromPos, float randomRange, int layerMask) const;

  static void reflect(engine::RecordBuilder<ZombieSightBehaviour>& b) {
    b.field("targetsToDetect", &ZombieSightBehaviour::targetsToDetect)
        .field("Range", &ZombieSightBehaviour::Range)
        .field("Angle", &ZombieSightBehaviour::Angle)
        .field("SearchIterationTime", &ZombieSightBehaviour::SearchIterationTime)
        .field("targetMask", &ZombieSightBehaviour::targetMask)
        .field("obstacleMask", &ZombieSightBehaviour::obstacleMask);
  }
};

}  // namespace Rotwalk
