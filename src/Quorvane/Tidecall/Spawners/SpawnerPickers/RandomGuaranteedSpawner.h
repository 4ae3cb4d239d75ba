#pragma once
#include "Quorvane/Tidecall/GuaranteedDraw.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ISpawnerPicker.h"

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

/// Every entry exactly once per deployment, in random order, then -1.
class RandomGuaranteedSpawner : public RandomGuaranteedPicker<ISpawnerPicker> {
 public:
  static void reflect(engine::TypeBuilder<RandomGuaranteedSpawner>& t) { reflectPicker(t); }
};

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers
