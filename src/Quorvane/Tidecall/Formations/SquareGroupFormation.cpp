/*
 * Lays a group out as a centred grid in the x-z plane, with cells scaled from the collider bounds
 * of the enemy passed in.
 */
#include "Quorvane/Tidecall/Formations/SquareGroupFormation.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Quorvane::Tidecall::Formations {

namespace {
constexpr float kSpacing = 1.15f;

/// x and z extents of the enemy's collider; a unit square when it has none.
engine::Vec2 footprint(engine::GameObject* enemy) {
  engine::Collider* collider = enemy ? enemy->getComponent<engine::Collider>() : nullptr;
  if (!collider) return engine::Vec2(1.0f);
  engine::Vec3 lo, hi;
  collider->bounds(lo, hi);
  return engine::Vec2(hi.x - lo.x, hi.z - lo.z);
}
}  // namespace

std::vector<engine::Vec3> SquareGroupFormation::MakeFormation(engine::GameObject* enemy, int groupSize) {
  std::vector<engine::Vec3> offsets;
  if (groupSize <= 0) return offsets;
  const engine::Vec2 size = footprint(enemy);
  // For 5 enemies, ceil(2.24) gives 3 columns and (5 + 2) / 3 gives 2 rows, so 6 offsets come back
  // and the last is spare.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(groupSize))));
  const int rows = (groupSize + columns - 1) / columns;
  const float dx = kSpacing * size.x, dz = kSpacing * size.y;
  // Half the grid's span is subtracted to centre it: 3 columns at dx 1.15 start at -1.15 and end
  // at 1.15.
  const float x0 = -(columns - 1) / 2.0f * dx, z0 = -(rows - 1) / 2.0f * dz;
  // Offsets fill one row along x before z advances, so spare slots fall at the end.
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) offsets.emplace_back(x0 + i * dx, 0.0f, z0 + j * dz);
  return offsets;
}

}  // namespace Quorvane::Tidecall::Formations

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Formations::SquareGroupFormation, "Quorvane.Tidecall.Formations.SquareGroupFormation");
