#pragma once

#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ISpawnerPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

/// Entries from the last to the first, then -1.
class ReverseOrderSpawner : public engine::Component, public ISpawnerPicker {
 public:
  int size = 0;
  int index = 0;

  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<ReverseOrderSpawner>& t);
};

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers
