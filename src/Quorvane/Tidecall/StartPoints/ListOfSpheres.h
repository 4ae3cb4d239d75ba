#pragma once
#include "Quorvane/Tidecall/StartPoints/Shapes/Sphere.h"
#include "Quorvane/Tidecall/StartPoints/StartPointList.h"

namespace Quorvane::Tidecall::StartPoints {

/// Groups appear at random points in spheres, chosen by the start point picker on the same object.
class ListOfSpheres : public StartPointList<Shapes::Sphere> {
 public:
  static void reflect(engine::TypeBuilder<ListOfSpheres>& t);
  void awake() override;

 protected:
  engine::Vec3 pointOf(const Shapes::Sphere& entry) const override;
};

}  // namespace Quorvane::Tidecall::StartPoints
