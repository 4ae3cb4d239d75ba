#pragma once
#include <vector>
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ISpawnerPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

/// Every entry exactly once per deployment, in random order, then -1.
class RandomGuaranteedSpawner : public engine::Component, public ISpawnerPicker {
 public:
  int size = 0;
  int index = 0;
  std::vector<bool> wasChosen;
  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<RandomGuaranteedSpawner>& t);
};

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers
