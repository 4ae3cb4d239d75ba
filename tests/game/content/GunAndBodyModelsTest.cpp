// The shipped gun and soldier models: shots leave from the barrel's end, and a soldier's look
// hangs on the bones that move, fall and fade with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Skirmark/GunScript.h"
#include "Skirmark/HitBox.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/Rifle.h"
#include "support/ContentFixture.h"

namespace content::test {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Transform;
using engine::Vec3;

class GunAndBodyModelsTest : public engine::test::ContentFixture {
 protected:
  // A missing template is recorded as a failure and gives null instead of stopping the test, so
  // callers assert on the result before using it.
  GameObject* spawn(const std::string& path) {
    GameObject* tmpl = engine().assets().templateRoot(path);
    EXPECT_NE(tmpl, nullptr) << path;
    return tmpl ? engine::instantiate(tmpl, {0, 0, 0}, engine::Quat(1, 0, 0, 0)) : nullptr;
  }

  // A transform counts as within itself, so leaving out a subtree also leaves out its root. A null
  // start gives false.
  static bool within(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
      if (t == ancestor) return true;
    return false;
  }

  /// How far forward (along the gun's +z) the gun's parts reach, the muzzle's own subtree and
  /// anything under `skip` (hands) left out.
  static float frontOf(const Transform* gun, const Transform* muzzle, const Transform* skip) {
    // Corners are compared in the gun's own space, so a gun turned and posed in a soldier's hand
    // measures the same as one at the origin.
    const engine::Mat4 toGun = gun->worldToLocalMatrix();
    // This value comes back if no renderer is counted, and then no real muzzle position can match
    // it.
    float front = -1e9f;
    for (const MeshRenderer* r : gun->gameObject()->getComponentsInChildren<MeshRenderer>(true)) {
      // Anything drawn under the muzzle, such as the flash, would otherwise count as gun and push
      // the front past the barrel.
      if (within(r->transform(), muzzle) || (skip && within(r->transform(), skip))) continue;
      const engine::Mat4 m = toGun * r->transform()->localToWorldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks the sign on one axis: corner 5 (binary 101) is +x, -y, +z. All
        // eight are tried because a rotated part may have any of them foremost.
        const Vec3 c((corner & 1 ? 0.5f : -0.5f) * r->size.x, (corner & 2 ? 0.5f : -0.5f) * r->size.y,
                     (corner & 4 ? 0.5f : -0.5f) * r->size.z);
        front = std::max(front, (m * engine::Vec4(c, 1.0f)).z);
      }
    }
    return front;
  }

  /// The muzzle sits on the barrel's axis at the far end of the gun.
  static void expectMuzzleAtBarrelEnd(const Transform* gun, const Transform* muzzle, const Transform* skip = nullptr) {
    // A failed ASSERT leaves only this helper. The calling test carries on with its next
    // statement, so nothing after the call may rely on the muzzle having passed.
    ASSERT_NE(muzzle, nullptr);
    const Transform* barrel = gun->findDeep("Barrel");
    ASSERT_NE(barrel, nullptr);
    const Vec3 at = gun->inverseTransformPoint(muzzle->position());
    // Only x and y of the barrel's position are compared below, so it does not matter where along
    // its length the barrel has its origin. This holds for barrels that run along the gun's z
    // axis.
    const Vec3 axis = gun->inverseTransformPoint(barrel->position());
    EXPECT_NEAR(at.z, frontOf(gun, muzzle, skip), 0.01f) << "the muzzle is not at the front of the gun";
    EXPECT_NEAR(at.x, axis.x, 0.005f);
    EXPECT_NEAR(at.y, axis.y, 0.005f);
  }
};

TEST_F(GunAndBodyModelsTest, FirstPersonMuzzlesSitAtTheBarrelsEnd) {
  for (const char* name : {"scout_carbine", "ranger_ar", "vector_smg", "bulwark_lmg", "tempest_ar", "havoc_shotgun",
                           "warden_dmr", "bolt_rifle"}) {
    SCOPED_TRACE(name);
    GameObject* weapon = spawn(std::string("templates/weapons/") + name + ".json");
    ASSERT_NE(weapon, nullptr);
    auto* rifle = weapon->getComponent<Rifle>();
    ASSERT_NE(rifle, nullptr);
    const Transform* model = weapon->transform()->find("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_GE(model->gameObject()->getComponentsInChildren<MeshRenderer>(true).size(), 8u) << "a gun of a few boxes";
    // The smoke puffs from where the flash shows.
    EXPECT_NEAR(glm::distance(rifle->muzzlesmoke->position(), rifle->muzzle->position()), 0.0f, 1e-4f);
    // The hands are left out because a hand reaching past the barrel would be taken for the front
    // of the gun.
    expectMuzzleAtBarrelEnd(model, rifle->muzzle.get(), model->find("Hands"));
    engine::destroy(weapon);
  }
}

TEST_F(GunAndBodyModelsTest, SoldiersWearTheirLookOnTheirBonesAndFireFromTheBarrel) {
  for (const char* name : {"soldier_A", "soldier_B", "soldier_C", "soldier_D", "sniper_A", "sniper_B", "tdm_ally",
                           "tdm_enemy"}) {
    SCOPED_TRACE(name);
    GameObject* soldier = spawn(std::string("templates/soldiers/") + name + ".json");
    ASSERT_NE(soldier, nullptr);
    auto* gun = soldier->getComponentInChildren<Skirmark::GunScript>(true);
    ASSERT_NE(gun, nullptr);
    expectMuzzleAtBarrelEnd(gun->transform(), gun->muzzle.get());

    // Only what hangs below the hips is counted, so a body part attached elsewhere on the soldier
    // is missed here and can drop the count under the minimum.
    const Transform* hips = soldier->transform()->findDeep("mixamorig:Hips");
    ASSERT_NE(hips, nullptr);
    int parts = 0;
    for (const MeshRenderer* r : hips->gameObject()->getComponentsInChildren<MeshRenderer>(true)) {
      if (within(r->transform(), gun->transform())) continue;  // the gun rides in the hand
      ++parts;
      // The search goes up from the part to a HitBox above it, which ties what is seen to what can
      // be hit.
      const auto* bone = r->gameObject()->getComponentInParent<Skirmark::HitBox>();
      ASSERT_NE(bone, nullptr) << r->gameObject()->name() << " moves with no bone";
      EXPECT_LT(glm::distance(r->transform()->position(), bone->transform()->position()), 0.8f)
          << r->gameObject()->name() << " hangs away from " << bone->gameObject()->name();
      // Allies are told from enemies by colour: none of the enemy's cloth on an ally.
      const std::string material = r->sharedMaterial() ? r->sharedMaterial()->name() : "";
      // Building a string compares the text. Two char pointers compared with == would only compare
      // addresses.
      if (std::string(name) == "tdm_ally") {
        // A substring search finds the cloth whether the material's name is bare or carries a
        // folder and extension.
        for (const char* enemyCloth : {"soldier_body", "soldier_dark", "soldier_vest", "soldier_helmet", "soldier_stripe"})
          EXPECT_EQ(material.find(enemyCloth), std::string::npos) << r->gameObject()->name() << ": " << material;
      }
    }
    EXPECT_GE(parts, 16) << "a body of rounded limbs, head, helmet, hands and boots";
    EXPECT_LE(parts, 26) << "every part is drawn for every soldier in view";
    engine::destroy(soldier);
  }
}

}  // namespace
}  // namespace content::test
