#pragma once
#include "platform/core/Math.h"

namespace Quorvane::Tidecall::StartPoints {

/// Where the next group of a spawner appears.
class IStartPoint {
 public:
  virtual ~IStartPoint() = default;
  /// A world position, once per group.
  virtual engine::Vec3 GetPoint() = 0;
};

}  // namespace Quorvane::Tidecall::StartPoints
