#pragma once
#include "Quorvane/Tidecall/StartPoints/Shapes/Box.h"
#include "Quorvane/Tidecall/StartPoints/StartPointList.h"

namespace Quorvane::Tidecall::StartPoints {

/// Groups appear at random points in boxes, chosen by the start point picker on the same object.
class ListOfBoxes : public StartPointList<Shapes::Box> {
 public:
  /// Push only one random axis out of a box's inner region.
  bool setOneAxisToMinimum = true;

  static void reflect(engine::TypeBuilder<ListOfBoxes>& t);
  void awake() override;

 protected:
  engine::Vec3 pointOf(const Shapes::Box& entry) const override;
};

}  // namespace Quorvane::Tidecall::StartPoints
