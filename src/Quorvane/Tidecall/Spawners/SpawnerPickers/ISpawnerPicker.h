#pragma once

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

/// Orders the enemy entries of one deployment.
class ISpawnerPicker {
 public:
  virtual ~ISpawnerPicker() = default;
  /// Sets the number of entries and starts the order over.
  virtual void SetListSize(int size) = 0;
  /// The next entry's index; -1 when no entry is left.
  virtual int GetIndex() = 0;
};

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers
