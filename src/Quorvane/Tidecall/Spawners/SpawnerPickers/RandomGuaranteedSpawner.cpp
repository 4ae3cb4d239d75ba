#include "Quorvane/Tidecall/Spawners/SpawnerPickers/RandomGuaranteedSpawner.h"

#include "Quorvane/Tidecall/GuaranteedDraw.h"

namespace Quorvane::Tidecall::Spawners::SpawnerPickers {

void RandomGuaranteedSpawner::reflect(engine::TypeBuilder<RandomGuaranteedSpawner>& t) { t.field("size", &RandomGuaranteedSpawner::size).field("index", &RandomGuaranteedSpawner::index); }

void RandomGuaranteedSpawner::SetListSize(int n) {
  size = n;
  wasChosen.assign(static_cast<size_t>(n > 0 ? n : 0), false);
  index = 0;
}

int RandomGuaranteedSpawner::GetIndex() {
  const int picked = drawUnchosen(wasChosen);
  if (picked >= 0) index = picked;
  return picked;
}

}  // namespace Quorvane::Tidecall::Spawners::SpawnerPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::SpawnerPickers::RandomGuaranteedSpawner, "Quorvane.Tidecall.Spawners.SpawnerPickers.RandomGuaranteedSpawner");
