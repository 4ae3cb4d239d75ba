// The shipped zombie templates as content: the rig, controller parameters and hooks, sounds,
// health bar and fade set-up the zombie code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Rotwalk/Healthbar.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/anim/AnimGraph.h"
#include "platform/core/Objects.h"
#include "platform/ui/Slider.h"
#include "support/ContentFixture.h"

namespace rotwalk::test {
namespace {

// Reads the walker, runner and brute templates and the HUD's death graph as assets, without
// spawning a zombie or running a frame. Each template is checked in its stored, inactive form:
// first the component's fields and the bones, then the graph its animator plays. Two helpers look
// up graph entries by exact name, so a parameter, state or hook renamed in the content but not
// here fails the test.
class ZombieContentTest : public engine::test::ContentFixture {
 protected:
};

bool hasParameter(const engine::AnimGraph& g, const char* name) {
  return std::any_of(g.parameters().begin(), g.parameters().end(),
                     [&](const engine::AnimParamDef& p) { return p.name == engine::Name(name); });
}

// A state missing from the graph has a negative index. It is turned away before the index is cast
// to size_t, so a missing state and a missing hook both come out as false. One hook of the wanted
// type is enough, whatever else the state carries.
bool stateHasHook(const engine::AnimGraph& g, const char* state, const char* hook) {
  const int i = g.stateIndex(engine::Name(state));
  if (i < 0) return false;
  const auto& hooks = g.states()[static_cast<size_t>(i)].hooks;
  return std::any_of(hooks.begin(), hooks.end(), [&](const engine::AnimHookDef& h) { return h.type == hook; });
}

// The ASSERT checks guard pointers used further down and end the whole test, so a walker without
// its manager leaves runner and brute unchecked. The EXPECT checks let the loop go on, and the
// trace names the kind that failed.
TEST_F(ZombieContentTest, EveryZombieTypeCarriesTheRigControllerAndSetUpTheCodeReads) {
  for (const char* kind : {"walker", "runner", "brute"}) {
    SCOPED_TRACE(kind);
    engine::GameObject* tmpl = engine().assets().templateRoot(std::string("templates/zombies/") + kind + ".json");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->activeSelf()) << "stored inactive, so a wave record can be added first";
    auto* mgr = tmpl->getComponent<Rotwalk::RotwalkZombieStateManager>();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(tmpl->layer(), engine::LayerMask::nameToLayer("Zombie"));
    EXPECT_GT(mgr->zombieSpeed, 0.1f) << "the template sets the walking speed";
    EXPECT_FALSE(mgr->ZombieSFX._hurtSFX.empty());
    EXPECT_FALSE(mgr->ZombieSFX._attackSFX.empty());
    EXPECT_FALSE(mgr->ZombieSFX._moanSFX.empty());
    EXPECT_TRUE(mgr->bloodParticles);
    EXPECT_TRUE(mgr->ZombieHealthStats.fadeZombieMesh);
    EXPECT_TRUE(mgr->ZombieHealthStats.faderMaterial.asset);
    EXPECT_GE(mgr->ZombieHealthStats.allRenderers.size(), 10u);
    for (const auto& r : mgr->ZombieHealthStats.allRenderers) EXPECT_TRUE(r);
    EXPECT_GT(mgr->sightBehaviour.Angle, 0.0f);
    EXPECT_GE(mgr->offmeshBehaviour.OffMeshAreas.size(), 3u);
    for (const char* bone : {"mixamorig:Hips", "mixamorig:Spine", "mixamorig:Head", "mixamorig:LeftArm",
                             "mixamorig:RightArm", "mixamorig:LeftUpLeg", "mixamorig:RightUpLeg"})
      EXPECT_NE(tmpl->transform()->findDeep(bone), nullptr) << bone;
    // The true argument includes inactive objects in the search. The template is itself stored
    // inactive, so its health bar and slider have to be looked for that way.
    auto* bar = tmpl->getComponentInChildren<Rotwalk::Healthbar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->gameObject()->getComponentInChildren<engine::Slider>(true), nullptr);

    auto* anim = tmpl->getComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    const auto& graph = anim->runtimeAnimatorController();
    ASSERT_NE(graph, nullptr);
    // "Attack 2" is both a parameter here and a state below. The two are looked up separately, so
    // renaming one does not cover the other.
    for (const char* p : {"Vertical", "ZombieTurn", "ZombieIsTurning", "DisableMotion", "LocomotionMirror",
                          "idleAnimation", "isAttacking", "AttackMirror", "Attack", "Attack 2", "Null", "Eating",
                          "HitReaction", "HitID", "Death", "DeathMirror", "DeathID", "Vault", "Climb", "Drop"})
      EXPECT_TRUE(hasParameter(*graph, p)) << p;
    for (const char* s : {"Hit 1", "Hit 2", "Hit 3"}) EXPECT_TRUE(stateHasHook(*graph, s, "ToggleZombieMotion")) << s;
    for (const char* s : {"Turn Left", "Turn Right"}) EXPECT_TRUE(stateHasHook(*graph, s, "ZombieTurnOnSpot")) << s;
    for (const char* s : {"Attack 1", "Attack 2"}) EXPECT_TRUE(stateHasHook(*graph, s, "ZombieAttack")) << s;
    EXPECT_GE(graph->stateIndex(engine::Name("Biting Loop")), 0);
    EXPECT_EQ(graph->headBone(), "mixamorig:Head");
  }
}

// This graph is separate from the zombies' own but uses the same three death parameter names, so a
// rename has to be made in both.
TEST_F(ZombieContentTest, DeathControllerOfTheHudPlaysEveryDeathVariant) {
  auto graph = engine().assets().get<engine::AnimGraph>("anim/zombies/zombie_death.json");
  ASSERT_NE(graph, nullptr);
  for (const char* p : {"Death", "DeathMirror", "DeathID"}) EXPECT_TRUE(hasParameter(*graph, p)) << p;
  for (const char* s : {"Death Back", "Death Front", "Death Side"})
    EXPECT_GE(graph->stateIndex(engine::Name(s)), 0) << s;
}

}  // namespace
}  // namespace rotwalk::test
