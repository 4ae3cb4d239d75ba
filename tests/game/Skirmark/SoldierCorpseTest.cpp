// A shipped soldier after death: the ragdoll falls, then freezes where it lies and costs the
// physics step nothing, and the living-soldier registry that targeting uses lets it go.
#include <gtest/gtest.h>

#include "Skirmark/HealthScript.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/ContentFixture.h"

namespace skirmark::test {
namespace {

// Follows one shipped soldier type past its death. The first test lets the body drop on a floor,
// waits until its limbs are switched off and then probes the resting body with a ray. The second
// watches the registry of living soldiers while one dies and another is switched off and
// destroyed. Both get the health script from soldier() and reach the rest of the body through it.
class SoldierCorpseTest : public engine::test::ContentFixture {
 protected:
  void floor() {
    engine::GameObject* g = create("Floor");
    g->setActive(false);
    // The floor is 1 m thick, so its top lies at y 0, under the soldiers' feet.
    g->transform()->setPosition({0, -0.5f, 0});
    g->addComponent<engine::BoxCollider>()->size = {40, 1, 40};
    g->setActive(true);
  }

  Skirmark::HealthScript* soldier(const engine::Vec3& at) {
    engine::GameObject* tmpl = engine().assets().templateRoot("templates/soldiers/soldier_A.json");
    engine::GameObject* s = engine::instantiate(tmpl, at, engine::Quat(1, 0, 0, 0));
    s->setActive(true);
    return s->getComponent<Skirmark::HealthScript>();
  }
};

TEST_F(SoldierCorpseTest, TheRagdollFallsThenFreezesWhereItLies) {
  floor();
  Skirmark::HealthScript* health = soldier({0, 0, 0});
  frames(2);
  engine::Transform* head = health->transform()->findDeep("mixamorig:Head");
  ASSERT_NE(head, nullptr);
  const float standing = head->position().y;
  health->Damage(10000.0f);
  // Too early to freeze: a body that stopped here would hang in the middle of its fall.
  seconds(0.5f);
  for (const auto& limb : health->rigidbodies) EXPECT_TRUE(limb->enabled()) << "still falling";
  seconds(10.0f);
  EXPECT_LT(head->position().y, standing - 0.5f) << "it fell";
  for (const auto& limb : health->rigidbodies) EXPECT_FALSE(limb->enabled()) << limb->gameObject()->name();
  // The root has a body of its own besides the limbs, and it must be switched off too.
  EXPECT_FALSE(health->getComponent<engine::Rigidbody>()->enabled());
  // Frozen, not removed: the pose holds and a shot still stops on the body.
  const engine::Vec3 lying = head->position();
  seconds(3.0f);
  // Compared exactly, without a tolerance, because a frozen body may not drift at all.
  EXPECT_EQ(head->position(), lying);
  engine::RaycastHit hit;
  // The ray starts 2 m above the head and points down, so without the body's colliders it would go
  // on to the floor.
  ASSERT_TRUE(engine::Physics::raycast(lying + engine::Vec3(0, 2, 0), {0, -1, 0}, hit, 5.0f));
  // Whichever part lies on top may be hit, so any child of the soldier counts, not just the head.
  EXPECT_TRUE(hit.transform->isChildOf(health->transform())) << hit.gameObject->name();
}

TEST_F(SoldierCorpseTest, TargetingSeesOnlyLivingSoldiers) {
  // Collects pointers for comparison only. The vectors are compared in order, so the first check
  // also expects the soldiers in the order they were activated.
  auto registered = [] {
    std::vector<Skirmark::HealthScript*> out;
    Skirmark::HealthScript::living().forEach([&](Skirmark::HealthScript& h) { out.push_back(&h); });
    return out;
  };
  floor();
  Skirmark::HealthScript* first = soldier({-3, 0, 0});
  Skirmark::HealthScript* second = soldier({3, 0, 0});
  EXPECT_EQ(registered(), (std::vector<Skirmark::HealthScript*>{first, second}));
  first->Damage(10000.0f);
  // Checked with no frame in between: death removes the soldier from the registry at once.
  EXPECT_EQ(registered(), std::vector<Skirmark::HealthScript*>{second});
  second->gameObject()->setActive(false);
  EXPECT_TRUE(registered().empty());
  // Switched on again so that destruction is tried on an active soldier, not on one that has
  // already left the registry.
  second->gameObject()->setActive(true);
  engine::destroy(second->gameObject());
  frames(1);
  EXPECT_TRUE(registered().empty());
}

}  // namespace
}  // namespace skirmark::test
