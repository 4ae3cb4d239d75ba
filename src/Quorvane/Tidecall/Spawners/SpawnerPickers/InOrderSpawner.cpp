/*
 * Hands out entry indices 0, 1, 2 and so on until the size from SetListSize is used up, then -1
 * until it is called again.
 */
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/InOrderSpawner.h"


namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

void InOrderSpawner::reflect(engine::TypeBuilder<InOrderSpawner>& t) { t.field("size", &InOrderSpawner::size).field("index", &InOrderSpawner::index); }

void InOrderSpawner::SetListSize(int n) {
  size = n;
  index = 0;
}

int InOrderSpawner::GetIndex() {
  // With size 0 the first call already gives -1.
  if (index >= size) return -1;
  return index++;
}

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::SpawnerPickers::InOrderSpawner, "Quorvane.Tidecall.Spawners.SpawnerPickers.InOrderSpawner");
