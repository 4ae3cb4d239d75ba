// The shipped maps' props: what is drawn of a solid prop stays within the box that stops shots
// and walkers, so nobody is hit through a visible truck or shoots through an invisible one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Objects.h"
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

}  // namespace
}  // namespace content::test
