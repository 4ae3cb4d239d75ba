/*
 * Places groups at random points in spheres: the base class asks the picker for an entry, and
 * pointOf draws the point in it.
 */
#include "Quorvane/Tidecall/StartPoints/ListOfSpheres.h"

namespace Quorvane::Tidecall::StartPoints {

void ListOfSpheres::reflect(engine::TypeBuilder<ListOfSpheres>& t) { reflectList(t); }

void ListOfSpheres::awake() {
  // randomPoint needs an inner radius no greater than the outer one.
  for (Shapes::Sphere& sphere : startPoints) sphere.validate();
}

engine::Vec3 ListOfSpheres::pointOf(const Shapes::Sphere& entry) const { return entry.randomPoint(); }

}  // namespace Quorvane::Tidecall::StartPoints

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::ListOfSpheres, "Quorvane.Tidecall.StartPoints.ListOfSpheres");
