// The shipped maps' props: what is drawn of a solid prop stays within the box that stops shots
// and walkers, so nobody is hit through a visible truck or shoots through an invisible one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/core/Objects.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/ShippedContentFixture.h"

namespace content::test {
namespace {

using engine::BoxCollider;
using engine::MeshRenderer;
using engine::Vec3;

using PropModelsTest = engine::test::ShippedContentFixture;

// Tyres, bumpers and bands may stand this far proud of their box.
constexpr float kProud = 0.1f;

TEST_F(PropModelsTest, SolidPropsAreDrawnWithinTheirColliders) {
  int dressed = 0;
  for (const char* map : {"NukeArea", "OctaneGhost", "CityArea", "TrainingGround"}) {
    SCOPED_TRACE(map);
    engine::GameObject* root =
        engine::instantiate(engine().assets().templateRoot(std::string("templates/maps/") + map + ".json"));
    ASSERT_NE(root, nullptr);
    for (const BoxCollider* box : root->getComponentsInChildren<BoxCollider>(true)) {
      const engine::GameObject* prop = box->gameObject();
      if (box->isTrigger || prop->getComponent<MeshRenderer>()) continue;  // drawn by its own mesh
      const auto parts = prop->getComponentsInChildren<MeshRenderer>(true);
      if (parts.empty()) continue;
      ++dressed;
      const engine::Mat4 toProp = prop->transform()->worldToLocalMatrix();
      const Vec3 half = box->size * 0.5f + Vec3(kProud);
      for (const MeshRenderer* r : parts) {
        const engine::Mat4 m = toProp * r->transform()->localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 c((corner & 1 ? 0.5f : -0.5f) * r->size.x, (corner & 2 ? 0.5f : -0.5f) * r->size.y,
                       (corner & 4 ? 0.5f : -0.5f) * r->size.z);
          const Vec3 p = Vec3(m * engine::Vec4(c, 1.0f)) - box->center;
          ASSERT_TRUE(std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && std::abs(p.z) <= half.z)
              << prop->name() << "/" << r->gameObject()->name() << " is drawn outside its collider";
        }
      }
    }
    engine().world().destroyImmediate(root);
  }
  EXPECT_GT(dressed, 0) << "cars and trucks are built of parts";
}

// The pickups show what they give: a medical kit with red crosses, a crate of grenades, and the
// gun itself in its own finish, never a bare coloured box.
TEST(PickupModelsTest, EveryShippedPickupIsDrawnAsWhatItGives) {
  const auto load = [](const std::string& name) {
    std::ifstream in(std::string(GF_CONTENT_DIR) + "/templates/pickups/" + name + ".json");
    return engine::Json::parse(in).at("objects").at(0);
  };
  const auto meshOf = [](const engine::Json& o) -> const engine::Json* {
    for (const auto& c : o.at("components"))
      if (c.at("type") == "MeshRenderer") return &c.at("fields");
    return nullptr;
  };
  struct Case {
    const char* name;
    const char* mark;  // a part name that must be there
  };
  for (const Case& c : {Case{"health", "TopCrossBar"}, Case{"grenades", "Grenade1"}}) {
    SCOPED_TRACE(c.name);
    const engine::Json root = load(c.name);
    EXPECT_EQ(meshOf(root), nullptr) << "drawn by its parts only";
    bool marked = false;
    for (const auto& part : root.at("children")) {
      const engine::Json* mesh = meshOf(part);
      ASSERT_NE(mesh, nullptr);
      marked |= part.at("name") == c.mark;
      // Within the 0.5 x 0.3 x 0.5 m the pickup rests in (its centre 0.15 m above the ground).
      for (int axis = 0; axis < 3; ++axis) {
        const float reach = std::abs(part.at("position")[axis].get<float>()) + mesh->at("size")[axis].get<float>() * 0.5f;
        EXPECT_LE(reach, axis == 1 ? 0.16f : 0.26f) << part.at("name");
      }
    }
    EXPECT_TRUE(marked) << c.mark;
  }
  for (const char* gun : {"weapon_smg", "weapon_lmg", "weapon_shotgun"}) {
    SCOPED_TRACE(gun);
    const engine::Json root = load(gun);
    ASSERT_EQ(root.at("children").size(), 1u);
    const engine::Json& model = root.at("children").at(0);
    ASSERT_GE(model.at("children").size(), 5u) << "the whole gun, not a silhouette";
    for (const auto& part : model.at("children")) {
      const engine::Json* mesh = meshOf(part);
      ASSERT_NE(mesh, nullptr);
      EXPECT_EQ(mesh->at("material").get<std::string>().rfind("materials/weapons/", 0), 0u)
          << part.at("name") << " is in the gun's own finish";
    }
  }
}

}  // namespace
}  // namespace content::test
