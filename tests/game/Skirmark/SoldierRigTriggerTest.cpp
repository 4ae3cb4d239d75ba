// A shipped soldier's root trigger encloses its own limbs: those pairs are never made (the
// physics step would check them every step for nothing), while another soldier's limbs inside
// the same capsule still reach it.
#include <gtest/gtest.h>

#include <set>

#include "Skirmark/HealthScript.h"
#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"
#include "support/ContentFixture.h"

namespace skirmark::test {
namespace {

struct TriggerProbe : engine::Component {
  std::set<engine::GameObject*> touched;
  void onTriggerEnter(engine::Collider* other) override { touched.insert(other->gameObject()); }
  void onTriggerStay(engine::Collider* other) override { touched.insert(other->gameObject()); }
};

class SoldierRigTriggerTest : public engine::test::ContentFixture {
 protected:
  engine::GameObject* soldier(const engine::Vec3& at) {
    engine::GameObject* tmpl = engine().assets().templateRoot("templates/soldiers/soldier_A.json");
    engine::GameObject* s = engine::instantiate(tmpl, at, engine::Quat(1, 0, 0, 0));
    s->setActive(true);
    return s;
  }
};

TEST_F(SoldierRigTriggerTest, RootTriggerSkipsItsOwnLimbsButNotAnothersOnes) {
  engine::GameObject* a = soldier({0, 0, 0});
  engine::GameObject* b = soldier({0.2f, 0, 0});
  auto* probe = a->addComponent<TriggerProbe>();
  frames(5);
  int own = 0, others = 0;
  for (engine::GameObject* go : probe->touched) {
    if (go->transform()->isChildOf(a->transform())) ++own;
    if (go != b && go->transform()->isChildOf(b->transform())) ++others;
  }
  EXPECT_EQ(own, 0);
  EXPECT_GT(others, 0) << "the other soldier's limbs stand inside the capsule";
}

}  // namespace
}  // namespace skirmark::test
