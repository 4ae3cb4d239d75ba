// Impact marks as the player's gun leaves them: one per surface, fading, kept to a budget.
#include <gtest/gtest.h>

#include "effects/DecalBudget.h"
#include "effects/ImpactDecal.h"
#include "effects/SelfDestruct.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/raycastfire.h"
#include "support/ContentFixture.h"

namespace {
using namespace engine;

class ImpactDecalTest : public engine::test::ContentFixture {
 protected:
  // Returns the template root itself, not a copy. Tests inspect it or pass it to instantiate, and
  // its shared material must keep its values for later marks.
  GameObject* shipped(const std::string& name) {
    return engine().assets().templateRoot("templates/impacts/" + name + ".json");
  }
  static ImpactDecal* markOf(GameObject* impact) { return impact->getComponentInChildren<ImpactDecal>(true); }
  static MeshRenderer* rendererOf(ImpactDecal* mark) { return mark->getComponent<MeshRenderer>(); }
  // Reads the alpha of the material the renderer draws with, not the mark's own opacity, so a fade
  // that never reached the renderer would fail.
  static float fadeOf(ImpactDecal* mark) { return rendererOf(mark)->drawnMaterial()->desc().effectiveAlpha(); }
  // The returned mark belongs to the new impact object and dies with it; hold it in a Ref when
  // time will run past the effect's life.
  ImpactDecal* place(const std::string& name) {
    GameObject* impact = instantiate(shipped(name), Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    return markOf(impact);
  }
};

// The impacts are taken from the gun's own fields on the player template, so this covers the
// wiring as well as the impact files.
TEST_F(ImpactDecalTest, ThePlayersGunLeavesAMarkOfItsOwnOnEachSurface) {
  GameObject* player = engine().assets().templateRoot("templates/player.json");
  raycastfire* gun = player->getComponentInChildren<raycastfire>(true);
  ASSERT_NE(gun, nullptr);
  struct Case {
    const char* surface;
    GameObject* impact;
    PatternKind mark;
  };
  const Case cases[] = {{"Untagged", gun->impactnormal.get(), PatternKind::HoleConcrete},
                        {"Dirt", gun->impactDirt.get(), PatternKind::HoleConcrete},
                        {"Metal", gun->impactmetal.get(), PatternKind::HoleMetal},
                        {"Wood", gun->impactwood.get(), PatternKind::HoleWood},
                        {"flesh", gun->impactblood.get(), PatternKind::Blood}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    ASSERT_NE(c.impact, nullptr);
    ImpactDecal* mark = markOf(c.impact);
    ASSERT_NE(mark, nullptr);
    const MaterialDesc& m = rendererOf(mark)->sharedMaterial()->desc();
    EXPECT_EQ(m.shader, ShaderKind::Decal);
    EXPECT_EQ(m.pattern.kind, c.mark);
    // The effect must outlive its mark's fade, or the mark would vanish mid-fade.
    EXPECT_GT(c.impact->getComponent<SelfDestruct>()->selfdestruct_in, mark->holdSeconds + mark->fadeSeconds);
  }
}

TEST_F(ImpactDecalTest, AMarkHoldsThenFadesOutAndStopsDrawing) {
  ImpactDecal* mark = place("dirt");
  // The raw pointer dangles once the effect removes itself; the Ref turns false instead and can be
  // asked at the end.
  Ref<ImpactDecal> alive(mark);
  const float hold = mark->holdSeconds, fade = mark->fadeSeconds;
  seconds(hold - 0.5f);
  EXPECT_FLOAT_EQ(fadeOf(mark), 1.0f);
  EXPECT_FALSE(rendererOf(mark)->hasOwnMaterial()) << "fully shown marks share one material";
  // The two waits add up to hold + fade / 2, where a linear fade stands at 0.5.
  seconds(0.5f + fade * 0.5f);
  EXPECT_NEAR(fadeOf(mark), 0.5f, 0.1f);
  EXPECT_TRUE(rendererOf(mark)->enabled());
  EXPECT_FLOAT_EQ(rendererOf(shipped("dirt")->getComponentInChildren<ImpactDecal>(true))
                      ->sharedMaterial()->desc().effectiveAlpha(),
                  1.0f)
      << "the shared material stays untouched";
  // Now at hold + fade + 0.1 s: the mark has finished, but its object must still exist for these
  // two reads.
  seconds(fade * 0.5f + 0.1f);
  EXPECT_TRUE(mark->faded());
  EXPECT_FALSE(rendererOf(mark)->enabled());
  seconds(1.0f);
  EXPECT_FALSE(alive) << "the effect removes itself after its mark";
}

TEST_F(ImpactDecalTest, ARetiredMarkFadesOnFromWhereItWas) {
  ImpactDecal* mark = place("untagged");
  seconds(mark->holdSeconds + mark->fadeSeconds * 0.5f);
  const float halfway = mark->opacity();
  // Without these bounds a mark that was still full, or already gone, would pass the continuity
  // check below without proving anything.
  ASSERT_GT(halfway, 0.3f);
  ASSERT_LT(halfway, 0.7f);
  mark->retire();
  EXPECT_NEAR(mark->opacity(), halfway, 1e-4f) << "no flash back to full";
  // Retiring replaces the rest of the normal fade with a quick one that must end within 0.3 s.
  seconds(0.3f);
  EXPECT_TRUE(mark->faded());
}

TEST_F(ImpactDecalTest, ALongFightKeepsABoundedNumberOfMarks) {
  const size_t extra = 6;
  std::vector<Ref<ImpactDecal>> marks;
  for (size_t i = 0; i < DecalBudget::kMaxMarks + extra; ++i) {
    // Alternating two surfaces shows that the limit covers all marks together, not each kind.
    marks.emplace_back(place(i % 2 ? "untagged" : "metal"));
    // A frame between placements gives the marks distinct ages, which the oldest-first check
    // relies on.
    frames(1);
  }
  // Gives the retired marks time to finish their quick fade before the count.
  seconds(0.5f);
  DecalBudget& budget = engine().module<DecalBudget>();
  EXPECT_EQ(budget.liveCount(), DecalBudget::kMaxMarks);
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    // A mark that made room has faded but its object still exists; it merely no longer counts as
    // live. With six extra, indices 0 to 5 are faded and the rest are not.
    ASSERT_TRUE(marks[i]);
    EXPECT_EQ(marks[i]->faded(), i < extra) << "the oldest marks made room";
  }
}

TEST_F(ImpactDecalTest, ABlastScorchesTheFloorBelowItAndNothingInTheAir) {
  GameObject* floor = create("Floor");
  // The floor stays inactive until its position and collider size are set, so it becomes active
  // with its final shape. A box 1 high centred at -0.5 puts the top at y = 0.
  floor->setActive(false);
  floor->transform()->setPosition({0.0f, -0.5f, 0.0f});
  floor->addComponent<BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
  floor->setActive(true);
  GameObject* blast = engine().assets().templateRoot("templates/impacts/grenade_explosion.json");
  // A grenade bursts where it rolled to, turned any way; a barrel bursts half a metre up.
  ImpactDecal* low = markOf(instantiate(blast, Vec3(1.0f, 0.45f, 0.0f), math::euler(30.0f, 70.0f, 10.0f)));
  // At x = -3 this one is still above the 20 m floor, so it is the 12 m drop that leaves it
  // without a surface, not a miss to the side.
  ImpactDecal* high = markOf(instantiate(blast, Vec3(-3.0f, 12.0f, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f)));
  ASSERT_TRUE(low && high);
  frames(2);
  const Transform* t = low->transform();
  // The mark lies 2 cm above the floor's top, keeping it from coinciding with the surface, and
  // straight below the blast despite the blast's tilt.
  EXPECT_NEAR(t->position().y, 0.02f, 1e-3f);
  EXPECT_NEAR(t->position().x, 1.0f, 1e-3f);
  // The quad faces along its local -z: up, like the template's mark on level ground.
  const Vec3 facing = t->rotation() * Vec3(0.0f, 0.0f, -1.0f);
  EXPECT_NEAR(glm::dot(facing, math::kUp), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(low->opacity(), 1.0f);
  EXPECT_TRUE(rendererOf(low)->enabled());
  EXPECT_TRUE(high->faded());
  EXPECT_FALSE(rendererOf(high)->enabled());
}

}  // namespace
