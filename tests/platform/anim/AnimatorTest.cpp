/*
 * Runs animators and clip players inside a real engine, on content written to a temporary
 * directory for each test. Graphs are loaded through the asset store, drive a small rig built from
 * JSON, and call hooks that the loader creates by their registered names. Those hooks report back
 * through a shared log and through parameters of the animator, which the tests read after stepping
 * a number of frames. The clip player tests reuse the same directory and clips without a graph.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimFixtures.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

// The graph loader creates the hooks, so a test holds no pointer to them and reads this log
// instead. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes what it sees and, like the motion hooks of the zombie, holds a bool while its state plays.
class RecordingHook : public StateMachineBehaviour {
public:
    std::string tag = "hook";
    // When false, the hook logs without touching the animator's parameters.
    bool holdFlag = true;
    // Lists the names that a graph's "fields" object may set; a name missing here makes the graph
    // fail to load.
    static void reflect(RecordBuilder<RecordingHook>& b) {
        b.field("tag", &RecordingHook::tag).field("holdFlag", &RecordingHook::holdFlag);
    }
    void onStateEnter(Animator& a, const AnimStateInfo& info, int) override {
        hookLog().push_back(tag + " enter " + info.name.str());
        if (holdFlag)
            a.setBool("Busy", true);
    }
    void onStateUpdate(Animator&, const AnimStateInfo& info, int) override {
        hookLog().push_back(tag + " update " + info.name.str());
    }
    // Also runs when the controller is swapped while the state is current, so the flag is released
    // on that way out too.
    void onStateExit(Animator& a, const AnimStateInfo& info, int) override {
        hookLog().push_back(tag + " exit " + info.name.str());
        if (holdFlag)
            a.setBool("Busy", false);
    }
};

// Swaps its animator's controller from inside a hook, as a death reaction might.
class SwappingHook : public StateMachineBehaviour {
public:
    // Static because the loader creates the hook and a test has no instance to hand the graph to.
    // Set it before the hook's state is entered.
    static std::shared_ptr<AnimGraph> target;
    void onStateEnter(Animator& a, const AnimStateInfo&, int) override { a.setRuntimeAnimatorController(target); }
};
std::shared_ptr<AnimGraph> SwappingHook::target;

} // namespace
} // namespace engine::test

// The names given here are what a graph writes as a hook's "type". A graph naming an unregistered
// type fails to load.
GF_REGISTER_STATE_HOOK(engine::test::RecordingHook, "TestRecordingHook");
GF_REGISTER_STATE_HOOK(engine::test::SwappingHook, "TestSwappingHook");

namespace engine::test {
namespace {

// Without a "defaultState" the first state listed, Idle, is where the graph starts. Walk has no
// way out, so a test that reaches it stays there. The move to Swapper has no duration and is
// therefore instant.
const char* kLocomotion = R"({
  "clips": "anim/clips/test.json",
  "parameters": [{"name": "Vertical", "type": "float"}, {"name": "Busy", "type": "bool"},
                 {"name": "Swap", "type": "trigger"}],
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Vertical", "mode": "greater", "value": 0.5}], "duration": 0.1},
      {"to": "Swapper", "conditions": [{"parameter": "Swap", "mode": "if"}]}]},
    {"name": "Walk", "clip": "walk", "hooks": [{"type": "TestRecordingHook", "fields": {"tag": "walk"}}]},
    {"name": "Swapper", "hooks": [{"type": "TestSwappingHook"}]}
  ]
})";

// Shares the parameter Busy with the locomotion graph, so a test can read it after a swap and see
// this graph's default. Fall neither loops nor has a way out, and its 1.5 s length is given
// directly because it has no clip.
const char* kDeath = R"({
  "parameters": [{"name": "Death", "type": "trigger"}, {"name": "DeathID", "type": "int", "default": 0},
                 {"name": "Busy", "type": "bool"}],
  "states": [
    {"name": "Dead Idle", "length": 1, "loop": true},
    {"name": "Fall", "length": 1.5, "hooks": [{"type": "TestRecordingHook", "fields": {"tag": "fall", "holdFlag": false}}]}
  ],
  "anyState": [{"to": "Fall", "conditions": [{"parameter": "Death", "mode": "if"}], "canTransitionToSelf": false}]
})";

// Gives each test a content directory named after it, so tests do not see each other's files.
class AnimatorTest : public EngineFixture {
protected:
    // The directory and its files come before the base SetUp, because config() hands dir_ to the
    // engine.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("gf-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_ / "anim/clips");
        write("anim/clips/test.json", animtest::kClips);
        write("anim/locomotion.json", kLocomotion);
        write("anim/death.json", kDeath);
        hookLog().clear();
        EngineFixture::SetUp();
    }
    // The engine goes first, so its content directory is still there while it shuts down.
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    EngineConfig config() const override {
        EngineConfig c = EngineFixture::config();
        c.contentDir = dir_;
        return c;
    }
    void write(const std::string& path, const char* text) { std::ofstream(dir_ / path) << text; }
    // Goes through the asset store, so asking twice for one path gives the same graph and pointers
    // can be compared.
    std::shared_ptr<AnimGraph> graph(const std::string& path) { return engine().assets().get<AnimGraph>(path); }

    // A rig: root with Body and Arm parts and a humanoid spine.
    Animator* rig() {
        // Clip tracks find their parts by name at any depth, so Arm may hang below Body. The head
        // sits at height 1.7, level with the look targets used below.
        auto roots = loadJson(R"({"objects": [
          {"id": 1, "name": "Zombie", "components": [{"type": "Animator", "fields": {"controller": "anim/locomotion.json"}}]},
          {"id": 2, "name": "Body", "parent": 1},
          {"id": 3, "name": "Arm", "parent": 2},
          {"id": 4, "name": "mixamorig:Hips", "parent": 1},
          {"id": 5, "name": "mixamorig:Spine2", "parent": 4},
          {"id": 6, "name": "mixamorig:Head", "parent": 5, "position": [0, 1.7, 0]}]})");
        return roots.at(0)->getComponent<Animator>();
    }
    Transform* part(Animator* a, const char* name) { return a->transform()->findDeep(name); }

    std::filesystem::path dir_;
};

TEST_F(AnimatorTest, PosesNamedPartsFromContentInGameTime) {
    Animator* a = rig();
    ASSERT_NE(a, nullptr);
    frames(1); // enters Idle
    // The idle clip lifts the body from 0 to 1 in its first second, so half a second gives 0.5.
    seconds(0.5f);
    EXPECT_NEAR(part(a, "Body")->localPosition().y, 0.5f, 0.02f);
    a->setFloat("Vertical", 1.0f);
    // Long enough for the 0.1 s blend to end. Walk keys the body once, at height 2, so the result
    // does not depend on the time within the clip.
    seconds(0.5f);
    EXPECT_TRUE(a->isName("Walk"));
    EXPECT_NEAR(part(a, "Body")->localPosition().y, 2.0f, 1e-4f);
    // Time scale 0 holds state, time and pose.
    engine().clock().setTimeScale(0.0f);
    const float t = a->normalizedTime();
    const Quat arm = part(a, "Arm")->localRotation();
    frames(30);
    EXPECT_EQ(a->normalizedTime(), t);
    EXPECT_EQ(part(a, "Arm")->localRotation(), arm);
}

TEST_F(AnimatorTest, AFarAnimatorStepsLessOftenAndKeepsTime) {
    Animator* a = rig();
    frames(1);
    // Steps on one frame in three, and each step must take in the time of the frames skipped. At
    // 60 frames a second, 30 frames make 10 steps of 0.05 s, which is 0.5 s in all.
    a->setUpdateInterval(3);
    int changes = 0;
    float last = part(a, "Body")->localPosition().y;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        const float y = part(a, "Body")->localPosition().y;
        // The body rises steadily during this half second, so each step shows up as a changed
        // height.
        changes += y != last;
        last = y;
    }
    EXPECT_EQ(changes, 10) << "posed every third frame";
    EXPECT_NEAR(part(a, "Body")->localPosition().y, 0.5f, 0.02f) << "half a second in, as at full rate";
    a->setUpdateInterval(1);
    frames(1);
    EXPECT_EQ(a->updateInterval(), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesItsPose) {
    Animator* a = rig();
    a->setFloat("Vertical", 1.0f);
    seconds(0.3f);
    a->setEnabled(false);
    // Taken after disabling: time and pose must hold from here, and enabling must go on from this
    // point.
    const float t = a->normalizedTime();
    const Quat arm = part(a, "Arm")->localRotation();
    seconds(0.5f);
    EXPECT_EQ(a->normalizedTime(), t);
    EXPECT_EQ(part(a, "Arm")->localRotation(), arm);
    a->setEnabled(true);
    seconds(0.1f);
    EXPECT_GT(a->normalizedTime(), t);
}

TEST_F(AnimatorTest, HooksRunInOrderAndHoldTheirFlag) {
    Animator* a = rig();
    frames(1);
    a->setFloat("Vertical", 1.0f);
    frames(1); // blend of 0.1 s starts: Walk entered
    EXPECT_TRUE(a->getBool("Busy"));
    EXPECT_TRUE(a->isInTransition());
    EXPECT_TRUE(a->isName("Idle"));
    EXPECT_TRUE(a->nextStateInfo().isName("Walk"));
    // Outlasts the blend of 0.1 s, about 6 frames. Idle has no hooks, so the log holds entries
    // from Walk alone.
    frames(10);
    ASSERT_GE(hookLog().size(), 3u);
    EXPECT_EQ(hookLog()[0], "walk enter Walk");
    EXPECT_EQ(hookLog()[1], "walk update Walk");
    EXPECT_TRUE(a->isName("Walk"));
}

TEST_F(AnimatorTest, ControllerSwapMidStateExitsHooksAndStartsTheNewGraph) {
    Animator* a = rig();
    a->setFloat("Vertical", 1.0f);
    seconds(0.5f);
    ASSERT_TRUE(a->isName("Walk"));
    ASSERT_TRUE(a->getBool("Busy"));
    // What a dying zombie does: swap, then set the new graph's parameters at once.
    a->setRuntimeAnimatorController(graph("anim/death.json"));
    // The exit hook has already run when the swap call returns, without waiting for a frame.
    EXPECT_EQ(hookLog().back(), "walk exit Walk");
    EXPECT_FALSE(a->getBool("Busy")); // the new graph's own default
    a->setInt("DeathID", 2);
    a->setTrigger("Death");
    // One frame is enough for the any-state transition to leave Dead Idle. It consumes the
    // trigger, while the integer keeps its value.
    frames(1);
    EXPECT_TRUE(a->isName("Fall"));
    EXPECT_EQ(a->getInt("DeathID"), 2);
    EXPECT_FALSE(a->getBool("Death"));
    EXPECT_NEAR(a->normalizedTime(), 0.0f, 1e-6f);
    EXPECT_EQ(hookLog().back(), "fall enter Fall");
    // Half of Fall's 1.5 s.
    seconds(0.75f);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.02f);
    EXPECT_EQ(a->runtimeAnimatorController(), graph("anim/death.json"));
}

TEST_F(AnimatorTest, SwapFromInsideAHookWaitsForTheStep) {
    SwappingHook::target = graph("anim/death.json");
    Animator* a = rig();
    frames(1);
    a->setTrigger("Swap");
    // Entering Swapper asks for the swap in the middle of a step, while the old graph's state and
    // hook are still running. The swap is held until the step is over, and is in place by the end
    // of the frame.
    frames(1);
    EXPECT_EQ(a->runtimeAnimatorController(), SwappingHook::target);
    frames(1);
    EXPECT_TRUE(a->isName("Dead Idle"));
    // The static would otherwise keep the graph alive after this test's engine is gone.
    SwappingHook::target.reset();
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnceAndIgnored) {
    Animator* a = rig();
    LogCapture log(engine());
    a->setFloat("Speed", 1.0f);
    a->setFloat("Speed", 2.0f);
    a->setInt("Vertical", 1); // wrong type
    // One warning for 'Speed', though it was set twice, and one for the integer written to a
    // float, which leaves Vertical at 0.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("'Speed'"));
    EXPECT_EQ(a->getFloat("Vertical"), 0.0f);
}

class Tracker : public Component {
public:
    int moves = 0;
    bool lookAtTarget = true;
    Vec3 target{0, 1.7f, 10};
    void onAnimatorMove() override { ++moves; }
    // Asks again on each call, because the weight does not carry over: once the calls stop, the
    // head returns to its pose.
    void onAnimatorIK(int) override {
        if (!lookAtTarget)
            return;
        auto* a = getComponent<Animator>();
        a->setLookAtPosition(target);
        a->setLookAtWeight(1.0f);
    }
};

TEST_F(AnimatorTest, MoveAndIkCallbacksTurnTheHeadWhileAsked) {
    Animator* a = rig();
    auto* tracker = a->gameObject()->addComponent<Tracker>();
    Transform* head = a->getBoneTransform(HumanBone::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(a->getBoneTransform(HumanBone::Hips)->gameObject()->name(), "mixamorig:Hips");
    EXPECT_EQ(a->getBoneTransform(HumanBone::Chest)->gameObject()->name(), "mixamorig:Spine2");
    // Level with the head and straight along x, so the forward vector should become (1, 0, 0).
    tracker->target = {10, 1.7f, 0}; // to the right
    frames(3);
    EXPECT_EQ(tracker->moves, 3);
    EXPECT_NEAR(head->forward().x, 1.0f, 1e-3f);
    tracker->lookAtTarget = false; // the weight lapses: the pose comes back
    frames(1);
    EXPECT_NEAR(head->forward().z, 1.0f, 1e-3f);
    a->applyRootMotion = true;
    EXPECT_TRUE(a->applyRootMotion);
}

// An unknown hook type, an unknown hook field and a missing clip file each stop the load. The
// error names the graph, even when the file at fault is the clip file it refers to.
TEST_F(AnimatorTest, BrokenGraphsFailAtLoad) {
    write("anim/bad_hook.json", R"({"states": [{"name": "A", "hooks": [{"type": "NoSuchHook"}]}]})");
    write("anim/bad_field.json",
          R"({"states": [{"name": "A", "hooks": [{"type": "TestRecordingHook", "fields": {"tga": "x"}}]}]})");
    write("anim/bad_clips.json", R"({"clips": "anim/clips/missing.json", "states": [{"name": "A"}]})");
    for (const char* path : {"anim/bad_hook.json", "anim/bad_field.json", "anim/bad_clips.json"}) {
        SCOPED_TRACE(path);
        try {
            graph(path);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

class ClipPlayerTest : public AnimatorTest {
protected:
    // The "names" list limits what the player offers: idle is in the clip file but cannot be
    // played here. Automatic play is off, so a test starts from silence.
    ClipPlayer* gun() {
        auto roots = loadJson(R"({"objects": [
          {"id": 1, "name": "Rifle", "components": [{"type": "ClipPlayer", "fields": {
             "clips": "anim/clips/test.json", "names": ["attack", "walk"], "clip": "attack",
             "playAutomatically": false}}]},
          {"id": 2, "name": "Arm", "parent": 1}]})");
        return roots.at(0)->getComponent<ClipPlayer>();
    }
    // Returns game time, measured in whole frames, so callers allow one frame of error. The cap on
    // frames ends the loop if a clip does not stop.
    float secondsWhilePlaying(ClipPlayer* p) {
        const float start = engine().clock().time();
        for (int i = 0; i < 10000 && p->isPlaying(); ++i)
            frames(1);
        return engine().clock().time() - start;
    }
};

TEST_F(ClipPlayerTest, PlayingFlagFollowsClipLengthAndSpeed) {
    ClipPlayer* p = gun();
    ASSERT_NE(p, nullptr);
    const float frame = engine().config().fixedFrameTime;
    EXPECT_EQ(p->defaultClip(), "attack");
    EXPECT_FLOAT_EQ(p->length("attack"), 1.0f);
    EXPECT_FLOAT_EQ(p->length("walk"), 1.0f);
    EXPECT_FALSE(p->has("idle")); // not in this player's list
    EXPECT_FALSE(p->play("idle"));
    EXPECT_FALSE(p->isPlaying());
    // With no name given, the default clip plays.
    ASSERT_TRUE(p->play());
    EXPECT_TRUE(p->isPlaying("attack"));
    EXPECT_NEAR(secondsWhilePlaying(p), 1.0f, frame + 1e-3f);
    // The pose ends on the clip's last key.
    EXPECT_NEAR(p->transform()->findDeep("Arm")->localScale().x, 3.0f, 1e-4f);
    // At speed 1.1 the one-second clip lasts 1 / 1.1, about 0.91 s.
    p->setSpeed("attack", 1.1f);
    p->play("attack");
    EXPECT_NEAR(secondsWhilePlaying(p), 1.0f / 1.1f, frame + 1e-3f);
}

TEST_F(ClipPlayerTest, TimeScaleZeroHoldsTheClip) {
    ClipPlayer* p = gun();
    p->play("attack");
    frames(6);
    engine().clock().setTimeScale(0.0f);
    // Would be ten seconds at normal pace, far past the clip's end. The 6 frames before it used
    // 0.1 s, so 0.9 s remain afterwards.
    frames(600);
    EXPECT_TRUE(p->isPlaying("attack"));
    engine().clock().setTimeScale(1.0f);
    EXPECT_NEAR(secondsWhilePlaying(p), 0.9f, 0.02f);
    p->play("walk"); // looping
    // Three passes of a one-second loop; it plays on until stop() is called.
    seconds(3.0f);
    EXPECT_TRUE(p->isPlaying("walk"));
    p->stop();
    EXPECT_FALSE(p->isPlaying());
}

} // namespace
} // namespace engine::test
