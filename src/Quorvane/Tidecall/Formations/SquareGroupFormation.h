#pragma once
#include "Quorvane/Tidecall/Formations/IFormation.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::Formations {

/// A near-square grid centred on the start point, spaced by the first enemy's footprint.
class SquareGroupFormation : public engine::Component, public IFormation {
 public:
  /// Rows of ceil(sqrt(n)) columns, 1.15 footprints apart; the last row may hold unused slots.
  std::vector<engine::Vec3> MakeFormation(engine::GameObject* enemy, int groupSize) override;
};

}  // namespace Quorvane::Tidecall::Formations
