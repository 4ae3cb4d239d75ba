/*
 * Places groups at the position of the scene transform that the picker names.
 */
#include "Quorvane/Tidecall/StartPoints/ListOfTransforms.h"

namespace Quorvane::Tidecall::StartPoints {

void ListOfTransforms::reflect(engine::TypeBuilder<ListOfTransforms>& t) { reflectList(t); }

engine::Vec3 ListOfTransforms::pointOf(const engine::Ref<engine::Transform>& entry) const {
  // An entry left empty falls back to this object's own position, so the group still gets a point.
  return entry ? entry->position() : transform()->position();
}

}  // namespace Quorvane::Tidecall::StartPoints

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::ListOfTransforms, "Quorvane.Tidecall.StartPoints.ListOfTransforms");
