/*
 * Turns a path object's whole child hierarchy into tagged trigger spheres when it wakes, then
 * strips the colliders from the root object again.
 */
#include "Rotwalk/WaypointsPath.h"

#include "Rotwalk/ZombieLayers.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"

namespace Rotwalk {

namespace {
// Recurses through children of children, so nested points are marked too; the waypoints list is
// not consulted here.
void markAsDestination(engine::GameObject* o) {
  o->setTag("Destination");
  ZombieLayers::put(o, ZombieLayers::destination());
  o->addComponent<engine::SphereCollider>()->isTrigger = true;
  for (engine::Transform* child : o->transform()->children()) markAsDestination(child->gameObject());
}
}  // namespace

void WaypointsPath::awake() {
  engine::GameObject* self = gameObject();
  markAsDestination(self);
  // The path's own object keeps no trigger: only its points are destinations.
  for (engine::Collider* c : self->getComponents<engine::Collider>()) engine::destroy(c);
}

GF_REGISTER_COMPONENT(WaypointsPath, "Rotwalk.WaypointsPath");

}  // namespace Rotwalk
