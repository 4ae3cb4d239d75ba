/*
 * Hands out entry indices from size - 1 down to 0, then -1 on each further call until SetListSize
 * starts the order over.
 */
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ReverseOrderSpawner.h"


namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

void ReverseOrderSpawner::reflect(engine::TypeBuilder<ReverseOrderSpawner>& t) { t.field("size", &ReverseOrderSpawner::size).field("index", &ReverseOrderSpawner::index); }

void ReverseOrderSpawner::SetListSize(int n) {
  size = n;
  // An empty list gives -1 here, which is already the used-up answer.
  index = n - 1;
}

int ReverseOrderSpawner::GetIndex() {
  const int picked = index;
  if (index >= 0) --index;
  return picked;
}

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::SpawnerPickers::ReverseOrderSpawner, "Quorvane.Tidecall.Spawners.SpawnerPickers.ReverseOrderSpawner");
