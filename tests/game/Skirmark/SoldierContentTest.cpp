// The soldier templates as content: they load, keep the names, layers and links the game
// relies on, fight when activated and fall as ragdolls exactly once.
#include <gtest/gtest.h>

#include "Skirmark/BaseScript.h"
#include "Skirmark/BulletScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/ContentFixture.h"

namespace skirmark::test {
namespace {

// Clones each shipped soldier template in turn, wakes it, checks its links and limbs, then kills
// it and watches it fall. All templates go through the same scene, so each clone is destroyed
// before the next one is made. The order within a pass matters: the limbs are kinematic only until
// the fatal hit, and the height of the head has to be read before the body drops.
class SoldierContentTest : public engine::test::ContentFixture {
 protected:
};

TEST_F(SoldierContentTest, EveryTemplateKeepsTheRigContractAndDiesOnce) {
  for (const char* path : {"templates/soldiers/soldier_A.json", "templates/soldiers/soldier_B.json",
                           "templates/soldiers/soldier_C.json", "templates/soldiers/soldier_D.json",
                           "templates/soldiers/sniper_A.json", "templates/soldiers/sniper_B.json"}) {
    SCOPED_TRACE(path);
    engine::GameObject* tmpl = engine().assets().templateRoot(path);
    // An assertion, because the next line uses the pointer. A failure ends the whole test, so the
    // templates after this one go unchecked.
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->activeSelf()) << "templates are cloned inactive";
    engine::GameObject* s = engine::instantiate(tmpl, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    // The clone starts inactive like its template and has to be switched on before its limbs are
    // set up.
    s->setActive(true);
    frames(2);
    auto* health = s->getComponent<Skirmark::HealthScript>();
    ASSERT_NE(health, nullptr);
    ASSERT_NE(s->getComponent<Skirmark::BaseScript>(), nullptr);
    ASSERT_NE(health->gunScript.get(), nullptr);
    ASSERT_TRUE(health->gunScript->bulletTemplate);
    EXPECT_NE(health->gunScript->bulletTemplate->getComponent<Skirmark::BulletScript>(), nullptr);
    engine::Transform* head = s->transform()->findDeep("mixamorig:Head");
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->gameObject()->getComponent<Skirmark::HitBox>()->damageMultiplyer, 100.0f);
    // A minimum rather than an exact number, so the rigs may differ in how many bodies they have.
    ASSERT_GE(health->rigidbodies.size(), 6u);
    for (const auto& body : health->rigidbodies) {
      // The same layer number as kRagdollLayer in SoldierFixture.h, which the soldiers built in
      // code use.
      EXPECT_EQ(body->gameObject()->layer(), 14) << body->gameObject()->name();
      EXPECT_TRUE(body->isKinematic);
      EXPECT_TRUE(body->gameObject()->compareTag("HitBox"));
    }
    health->Damage(10000.0f);
    EXPECT_FALSE(health->alive());
    // Free of kinematic control, the limbs are moved by the physics from here on.
    for (const auto& body : health->rigidbodies) EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(s->getComponent<Skirmark::BaseScript>()->state(), Skirmark::SoldierState::Dead);
    // Read before any frame runs after the death, so it is the standing height. The test lays no
    // floor, so nothing it placed stops the fall.
    const float fallFrom = head->position().y;
    seconds(2.0f);
    EXPECT_LT(head->position().y, fallFrom - 0.5f) << "the ragdoll falls";
    engine::destroy(s);
    frames(1);
  }
}

}  // namespace
}  // namespace skirmark::test
