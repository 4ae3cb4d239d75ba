/*
 * Counts forward through a deployment's entries; with both fields at their default 0, GetIndex
 * gives -1 until SetListSize supplies a count.
 */
#pragma once

#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ISpawnerPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

/// Entries in list order, then -1.
class InOrderSpawner : public engine::Component, public ISpawnerPicker {
 public:
  int size = 0;
  // The next index to hand out; equal to size once the entries are used up.
  int index = 0;

  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<InOrderSpawner>& t);
};

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers
