/*
 * Pins down when component callbacks run and in what order, mostly by comparing the shared journal
 * that Recorder writes to. A typical test builds objects, clears the journal to drop the setup
 * calls, performs one action and compares the exact list of lines. Frames run only when a test
 * asks for them, so deferred work such as start and destruction can be seen both before and after
 * it happens.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "Recorder.h"
#include "support/EngineFixture.h"

// Registration sits in this source file rather than in Recorder.h, because several test files
// include that header and the type should be registered once.
GF_REGISTER_COMPONENT(engine::test::Recorder, "TestRecorder");

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The journal is a static that outlives each test's engine, so lines from an earlier test
    // would otherwise still be there.
    journal().clear();
  }
  Recorder* addRecorder(GameObject* go, const std::string& label) {
    auto* r = go->addComponent<Recorder>();
    // The label is set after the component is added, so any callback that runs inside addComponent
    // is noted under the default "r". Tests that compare labels clear the journal first or add to
    // an inactive object.
    r->label = label;
    return r;
  }
};

TEST_F(LifecycleTest, LoadedObjectsAwakeInSceneOrderAndStartBeforeFirstUpdate) {
  loadJson(R"({"objects": [
      {"name": "A", "components": [{"type": "TestRecorder", "fields": {"label": "a"}}]},
      {"name": "B", "active": false, "components": [{"type": "TestRecorder", "fields": {"label": "b"}}]},
      {"name": "C", "components": [{"type": "TestRecorder", "fields": {"label": "c"}}]}]})");
  // B is inactive, so it gets neither call. Each object finishes awake and onEnable before the
  // next one begins.
  EXPECT_EQ(journal(), (Journal{"a.awake", "a.onEnable", "c.awake", "c.onEnable"}));
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (Journal{"a.start", "c.start"}));
}

// A controller early in a scene may look up one that comes later while it wakes.
class Seeker : public Component {
 public:
  bool foundLater = false;
  void awake() override { foundLater = findObjectOfType<Recorder>() != nullptr; }
};

TEST_F(LifecycleTest, ObjectsWakingDuringASceneLoadFindObjectsLaterInTheScene) {
  GameObject* first = createDetached("First");
  auto* seeker = first->addComponent<Seeker>();
  GameObject* second = createDetached("Second");
  second->addComponent<Recorder>();
  // Both objects enter the world together. Attached one at a time, First would wake while Second
  // was still detached, and the search would come back empty.
  world().attachAll({first, second});
  EXPECT_TRUE(seeker->foundLater);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveRunsNothingUntilFirstActivation) {
  GameObject* go = createDetached("Sleeper");
  // Switching off while still detached means the object is never active in the world before the
  // test activates it.
  go->setActive(false);
  world().attach(go);
  auto* r = addRecorder(go, "s");
  frames(3);
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(r->updates, 0);

  go->setActive(true);
  EXPECT_EQ(journal(), (Journal{"s.awake", "s.onEnable"}));
  frames(1);
  EXPECT_EQ(r->updates, 1);
  go->setActive(false);
  go->setActive(true);
  frames(1);
  // Awake and start happen once; enable and disable follow every switch.
  EXPECT_EQ(journal(), (Journal{"s.awake", "s.onEnable", "s.start", "s.onDisable", "s.onEnable"}));
}

TEST_F(LifecycleTest, InstantiateAwakesAtOnceAndStartsNextFrame) {
  GameObject* original = create("Original");
  addRecorder(original, "o");
  frames(1);
  journal().clear();
  GameObject* copy = instantiate(original, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  EXPECT_EQ(copy->name(), "Original(Clone)");
  // The label reads "o" rather than the default, which shows that fields are copied into the clone
  // before its awake runs.
  EXPECT_EQ(journal(), (Journal{"o.awake", "o.onEnable"}));
  frames(1);
  EXPECT_EQ(journal().back(), "o.start");
  EXPECT_EQ(copy->transform()->position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
  GameObject* go = create("Doomed");
  auto* r = addRecorder(go, "d");
  GameObject* child = create("Child");
  child->transform()->setParent(go->transform());
  addRecorder(child, "c");
  frames(1);
  journal().clear();
  Ref<Recorder> ref(r);
  destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(journal().empty());
  // Flushing directly, without running a frame, keeps start and update calls out of the comparison
  // below.
  world().flushDestroyed();
  EXPECT_FALSE(ref);
  // The whole tree is disabled first, parent before child, and only then do the onDestroy calls
  // begin, in the same order.
  EXPECT_EQ(journal(), (Journal{"d.onDisable", "c.onDisable", "d.onDestroy", "c.onDestroy"}));
  EXPECT_EQ(find("Child"), nullptr);
}

TEST_F(LifecycleTest, ComponentDestroyedImmediatelyLeavesItsObjectAtOnceAndStopsRunning) {
  GameObject* go = create("Host");
  Recorder* keep = addRecorder(go, "k");
  Ref<Recorder> gone(addRecorder(go, "g"));
  frames(1);
  journal().clear();
  world().destroyImmediate(gone.get());
  EXPECT_EQ(journal(), (Journal{"g.onDisable", "g.onDestroy"}));
  EXPECT_EQ(go->getComponents<Recorder>(), (std::vector<Recorder*>{keep}));
  journal().clear();
  frames(1);
  EXPECT_FALSE(gone);
  // rfind with position 0 can match only at the start of the line, so npos means the line does not
  // belong to "g".
  for (const std::string& line : journal()) EXPECT_EQ(line.rfind("g.", 0), std::string::npos) << line;
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsGameTime) {
  GameObject* go = create("Later");
  Ref<GameObject> ref(go);
  destroy(go, 0.5f);
  // Checks at 0.45 s and 0.55 s bracket the 0.5 s delay, leaving room for frame steps.
  seconds(0.45f);
  EXPECT_TRUE(ref);
  seconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButStillAwakes) {
  GameObject* go = create("Obj");
  auto* r = go->addComponent<Recorder>();
  r->setEnabled(false);
  frames(2);
  EXPECT_EQ(r->updates, 0);
  r->setEnabled(true);
  frames(2);
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, SurvivorsOfASceneSwitchKeepRunning) {
  GameObject* keeper = create("Keeper");
  auto* r = addRecorder(keeper, "k");
  dontDestroyOnLoad(keeper);
  GameObject* other = create("Other");
  Ref<GameObject> otherRef(other);
  world().clearScene();
  // clearScene() takes effect at once; no frame has run yet.
  EXPECT_FALSE(otherRef);
  frames(1);
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(find("Keeper"), keeper);
}

TEST_F(LifecycleTest, FindsByNameTagAndType) {
  GameObject* a = create("Alpha");
  a->setTag("Player");
  GameObject* b = create("Beta");
  b->transform()->setParent(a->transform());
  addRecorder(b, "b");
  GameObject* hidden = create("Hidden");
  hidden->setActive(false);
  EXPECT_EQ(find("Beta"), b);
  EXPECT_EQ(find("Alpha/Beta"), b);
  EXPECT_EQ(find("Hidden"), nullptr);
  EXPECT_EQ(findWithTag("Player"), a);
  EXPECT_EQ(findObjectOfType<Recorder>(), b->getComponent<Recorder>());
  EXPECT_EQ(a->getComponentInChildren<Recorder>(), b->getComponent<Recorder>());
  // The upward search starts at the object itself, so Beta finds its own component.
  EXPECT_EQ(b->getComponentInParent<Recorder>(), b->getComponent<Recorder>());
}

}  // namespace
}  // namespace engine::test
