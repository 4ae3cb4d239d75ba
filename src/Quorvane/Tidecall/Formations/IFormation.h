#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace Quorvane::Tidecall::Formations {

/// Spreads a group around its start point.
class IFormation {
 public:
  virtual ~IFormation() = default;
  /// At least `groupSize` offsets; member k of the group is moved by offset k.
  virtual std::vector<engine::Vec3> MakeFormation(engine::GameObject* enemy, int groupSize) = 0;
};

}  // namespace Quorvane::Tidecall::Formations
