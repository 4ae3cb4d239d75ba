#pragma once
#include "platform/core/Transform.h"
#include "Quorvane/Tidecall/StartPoints/StartPointList.h"

namespace Quorvane::Tidecall::StartPoints {

/// Groups appear at scene points, chosen by the start point picker on the same object.
class ListOfTransforms : public StartPointList<engine::Ref<engine::Transform>> {
 public:
  static void reflect(engine::TypeBuilder<ListOfTransforms>& t);


 protected:
  engine::Vec3 pointOf(const engine::Ref<engine::Transform>& entry) const override;
};

}  // namespace Quorvane::Tidecall::StartPoints
