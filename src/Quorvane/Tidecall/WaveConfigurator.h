#pragma once
#include "platform/core/Component.h"

namespace Quorvane::Tidecall {

namespace StartPoints {
class IStartPoint;
}
namespace Spawners {
class ISpawner;
}
namespace Formations {
class IFormation;
}

enum class StartPointType { ScenePoints = 0, Box = 1, Sphere = 2 };
enum class StartPointPickerType { InOrder = 0, RandomGuaranteed = 1, Random = 2, ReverseOrder = 3 };
enum class SpawnerType { PerWaveCustom = 0, PerWaveRandomPool = 1, TimedSpawner = 2 };
enum class SpawnerPickerType { InOrder = 0, RandomGuaranteed = 1, ReverseOrder = 2 };
enum class EndPointsType { Disabled = 0, Enabled = 1 };
enum class FormationType { Square = 0 };

/// The hub of one spawner object: which strategy components it uses (where groups appear,
/// how many and when, in which arrangement, where they walk) and references to them.
/// The Add* operations assemble the components of the chosen kinds on this object; content
/// tools run them, the game reads the assembled components.
class WaveConfigurator : public engine::Component {
 public:
  StartPointType startPointType = StartPointType::ScenePoints;
  StartPointPickerType startPointPickerType = StartPointPickerType::InOrder;
  SpawnerType spawnerType = SpawnerType::PerWaveCustom;
  SpawnerPickerType spawnerPickerType = SpawnerPickerType::InOrder;
  EndPointsType endPointsType = EndPointsType::Disabled;
  FormationType formationType = FormationType::Square;

  StartPointType prevStartPointType = StartPointType::ScenePoints;
  StartPointPickerType prevStartPointPickerType = StartPointPickerType::InOrder;
  SpawnerType prevSpawnerType = SpawnerType::PerWaveCustom;
  SpawnerPickerType prevSpawnerPickerType = SpawnerPickerType::InOrder;
  EndPointsType prevEndPointsType = EndPointsType::Disabled;
  FormationType prevFormationType = FormationType::Square;

  engine::Ref<engine::Component> currentStartPoint, currentStartPointPicker, currentSpawner, currentSpawnerPicker,
      currentEndPoint, currentFormation;

  /// Whether a spawner picker is assembled with the spawner.
  bool needSpawnerPicker = true;

  StartPoints::IStartPoint* StartPointScript() const { return startPointScript_; }
  Spawners::ISpawner* SpawnerScript() const { return spawnerScript_; }
  Formations::IFormation* FormationScript() const { return formationScript_; }

  /// The start point, spawner and formation on this object (null where absent).
  void UpdateScriptReferences();
  /// Replace the components whose kind changed (or that are missing) with ones of the chosen kinds.
  void AddStartPointComponents();
  void AddSpawnerComponents();
  void AddEndPointComponents();
  void AddFormationComponents();
  /// Removes the six assembled components.
  void RemoveAllComponents();
  /// All four assembly steps, then the references: what a content tool runs.
  void AssembleAll();

  static void reflect(engine::TypeBuilder<WaveConfigurator>& t);
  void start() override;

 private:
  void adoptComponents();
  void addStartPoint();
  void addStartPointPicker();
  void addSpawner();
  void addSpawnerPicker();

  StartPoints::IStartPoint* startPointScript_ = nullptr;
  Spawners::ISpawner* spawnerScript_ = nullptr;
  Formations::IFormation* formationScript_ = nullptr;
};

}  // namespace Quorvane::Tidecall

GF_ENUM_NAMES(Quorvane::Tidecall::StartPointType, {Quorvane::Tidecall::StartPointType::ScenePoints, "ScenePoints"},
              {Quorvane::Tidecall::StartPointType::Box, "Box"}, {Quorvane::Tidecall::StartPointType::Sphere, "Sphere"});
GF_ENUM_NAMES(Quorvane::Tidecall::StartPointPickerType, {Quorvane::Tidecall::StartPointPickerType::InOrder, "InOrder"},
              {Quorvane::Tidecall::StartPointPickerType::RandomGuaranteed, "RandomGuaranteed"},
              {Quorvane::Tidecall::StartPointPickerType::Random, "Random"},
              {Quorvane::Tidecall::StartPointPickerType::ReverseOrder, "ReverseOrder"});
GF_ENUM_NAMES(Quorvane::Tidecall::SpawnerType, {Quorvane::Tidecall::SpawnerType::PerWaveCustom, "PerWaveCustom"},
              {Quorvane::Tidecall::SpawnerType::PerWaveRandomPool, "PerWaveRandomPool"},
              {Quorvane::Tidecall::SpawnerType::TimedSpawner, "TimedSpawner"});
GF_ENUM_NAMES(Quorvane::Tidecall::SpawnerPickerType, {Quorvane::Tidecall::SpawnerPickerType::InOrder, "InOrder"},
              {Quorvane::Tidecall::SpawnerPickerType::RandomGuaranteed, "RandomGuaranteed"},
              {Quorvane::Tidecall::SpawnerPickerType::ReverseOrder, "ReverseOrder"});
GF_ENUM_NAMES(Quorvane::Tidecall::EndPointsType, {Quorvane::Tidecall::EndPointsType::Disabled, "Disabled"},
              {Quorvane::Tidecall::EndPointsType::Enabled, "Enabled"});
GF_ENUM_NAMES(Quorvane::Tidecall::FormationType, {Quorvane::Tidecall::FormationType::Square, "Square"});
