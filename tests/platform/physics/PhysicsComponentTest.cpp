// The physics components in a running engine: registration, transform sync and contacts.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

// Turns the contact callbacks of its object into strings, a prefix for the kind of event and the
// name of the other side, in the order they arrive. Tests can then compare or search the list.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  void onTriggerEnter(Collider* c) override { events.push_back("enter:" + c->name()); }
  void onTriggerExit(Collider* c) override { events.push_back("exit:" + c->name()); }
  void onCollisionEnter(const Collision& c) override { events.push_back("hit:" + c.gameObject->name()); }
  void onControllerColliderHit(const ControllerColliderHit& h) override { events.push_back("touch:" + h.gameObject->name()); }
};

class PhysicsComponentTest : public EngineFixture {
 protected:
  // Makes a box collider with no Rigidbody, so it is static or, with trigger set, a fixed trigger
  // zone.
  GameObject* box(const std::string& name, const Vec3& pos, const Vec3& size, bool trigger = false) {
    // Fields are set while the object is off, as content loading does.
    GameObject* go = create(name);
    go->setActive(false);
    go->transform()->setPosition(pos);
    auto* c = go->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    // Switching the object on only now hands the physics world the final position, size and
    // trigger flag together.
    go->setActive(true);
    return go;
  }
};

TEST_F(PhysicsComponentTest, DynamicBodyFallsOntoTheFloorAndWritesItsTransform) {
  box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* crate = create("Crate");
  crate->transform()->setPosition({0, 3, 0});
  crate->addComponent<Rigidbody>();
  crate->addComponent<BoxCollider>();
  auto* log = crate->addComponent<ContactLog>();
  // The crate's centre drops 2.5 m, from 3 to 0.5, in about 0.7 s. The rest of the time lets it
  // settle on its default 1 m box.
  seconds(2.0f);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "hit:Floor");
}

TEST_F(PhysicsComponentTest, RaycastReportsColliderObjectAndRespectsMasks) {
  GameObject* wall = box("Wall", {0, 0, 5}, {4, 4, 1});
  wall->setLayer(9);
  frames(2);  // a layer change reaches the world at the next fixed step
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
  EXPECT_EQ(hit.gameObject, wall);
  // The wall is 1 m thick and centred on z = 5, so the ray meets its near face at 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3);
  // The wall is on layer 9 and the mask leaves out just that bit, so the same ray passes through.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100.0f, ~(1 << 9)));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}, 100.0f));
}

TEST_F(PhysicsComponentTest, TriggerEnterAndExitIncludingDeactivationMidContact) {
  box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* zone = box("Zone", {0, 1, 5}, {4, 2, 2}, true);
  auto* zoneLog = zone->addComponent<ContactLog>();
  GameObject* player = create("Player");
  player->transform()->setPosition({0, 0, 0});
  auto* cc = player->addComponent<CharacterController>();
  cc->center = {0, 1, 0};
  // The component is already active when center changes, so refresh is called to bring the new
  // value into the physics character.
  cc->refresh();
  auto* playerLog = player->addComponent<ContactLog>();
  frames(2);
  // Sixty moves of 0.1 m end at z = 6, the far edge of the zone, which covers z from 4 to 6. The
  // capsule still overlaps it there, so no exit is due yet.
  for (int i = 0; i < 60; ++i) {
    cc->move({0, -0.1f, 0.1f});
    frames(1);
  }
  // Comparing the whole list also proves that enter came once and that no exit followed.
  EXPECT_EQ(zoneLog->events, std::vector<std::string>{"enter:Player"});
  EXPECT_NE(std::find(playerLog->events.begin(), playerLog->events.end(), "enter:Zone"), playerLog->events.end());
  player->setActive(false);  // leaving by switching off still ends the contact
  // No frame runs between switching off and this check, so the exit has to be delivered during
  // setActive itself.
  EXPECT_EQ(zoneLog->events.back(), "exit:Player");
}

TEST_F(PhysicsComponentTest, CharacterWalksIntoAWallAndTellsWhatItTouched) {
  box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  box("Wall", {0, 1, 3}, {10, 2, 1});
  GameObject* player = create("Player");
  auto* cc = player->addComponent<CharacterController>();
  cc->center = {0, 1, 0};
  cc->refresh();
  auto* log = player->addComponent<ContactLog>();
  // A hundred moves of 0.1 m would reach z = 10 if nothing were in the way; the wall's near face
  // is at z = 2.5.
  for (int i = 0; i < 100; ++i) {
    cc->move({0, -0.2f, 0.1f});
    frames(1);
  }
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_LT(player->transform()->position().z, 2.5f - cc->radius + 0.05f);
  // The list is searched rather than compared because the floor can be reported as touched too.
  EXPECT_NE(std::find(log->events.begin(), log->events.end(), "touch:Wall"), log->events.end());
}

TEST_F(PhysicsComponentTest, CollidersBelowABodyMoveWithIt) {
  box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* body = create("Body");
  body->transform()->setPosition({0, 4, 0});
  body->addComponent<Rigidbody>();
  GameObject* limb = create("Limb");
  limb->transform()->setParent(body->transform(), false);
  // The limb has no Rigidbody of its own, so its sphere belongs to the parent's body. That sphere
  // is the only shape the body has, and it has to carry the limb down with it.
  limb->addComponent<SphereCollider>()->radius = 0.5f;
  seconds(2.0f);
  EXPECT_NEAR(limb->transform()->position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// An ejected shell: a small body with a box, left on the floor and destroyed later.
GameObject* shell(World& world, const std::string& name, const Vec3& pos) {
  GameObject* go = world.create(name);
  go->transform()->setPosition(pos);
  go->addComponent<Rigidbody>();
  go->addComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  return go;
}

// Loses a body in three ways: destroying the object, switching it off, and destroying only its
// Rigidbody. None may cause the merged static geometry to be built again, which the rebuild
// counter shows.
TEST_F(PhysicsComponentTest, LosingADynamicBodyNeverRebuildsTheStaticTree) {
  box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* destroyed = shell(world(), "Destroyed", {0, 1, 0});
  GameObject* switchedOff = shell(world(), "SwitchedOff", {2, 1, 0});
  GameObject* bodyOnly = shell(world(), "BodyOnly", {-2, 1, 0});
  seconds(1.0f);
  const PhysicsWorld& w = engine().module<PhysicsModule>().world();
  // Read after one second, when the shells have dropped 0.9 m and lie on the floor and the floor
  // itself has been built into the static geometry at least once.
  const std::size_t built = w.staticRebuildCount();
  ASSERT_GE(built, 1u);

  destroy(destroyed);
  switchedOff->setActive(false);
  // The BoxCollider outlives its Rigidbody and changes from part of a dynamic body to a static
  // collider, the one case here that adds static geometry.
  destroy(bodyOnly->getComponent<Rigidbody>());
  seconds(0.5f);
  EXPECT_EQ(w.staticRebuildCount(), built);
  // The box whose body went stays where it lay, as static geometry of its own.
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({-2, 3, 0}, {0, -1, 0}, hit, 10.0f));
  EXPECT_EQ(hit.gameObject, bodyOnly);
  // The spots where the other two shells lay must show bare floor, which proves that their
  // colliders really left the world.
  for (const Vec3 from : {Vec3(2, 3, 0), Vec3(0, 3, 0)}) {
    ASSERT_TRUE(Physics::raycast(from, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.gameObject->name(), "Floor");
  }
}

}  // namespace
}  // namespace engine::test
