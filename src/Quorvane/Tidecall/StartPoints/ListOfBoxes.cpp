/*
 * Places groups at random points in boxes: the base class asks the picker for an entry, and
 * pointOf draws the point in it.
 */
#include "Quorvane/Tidecall/StartPoints/ListOfBoxes.h"

namespace Quorvane::Tidecall::StartPoints {

void ListOfBoxes::reflect(engine::TypeBuilder<ListOfBoxes>& t) {
  reflectList(t);
  t.field("setOneAxisToMinimum", &ListOfBoxes::setOneAxisToMinimum);
}

void ListOfBoxes::awake() {
  // randomPoint relies on an inner region no larger than its box.
  for (Shapes::Box& box : startPoints) box.validate();
}

engine::Vec3 ListOfBoxes::pointOf(const Shapes::Box& entry) const { return entry.randomPoint(setOneAxisToMinimum); }

}  // namespace Quorvane::Tidecall::StartPoints

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::ListOfBoxes, "Quorvane.Tidecall.StartPoints.ListOfBoxes");
