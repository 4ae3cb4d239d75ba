#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/anim/AnimGraphState.h"

using engine::AnimGraphState;
using engine::Name;

namespace {
constexpr float kDt = 0.05f;

void run(AnimGraphState& s, float seconds, engine::AnimGraphListener* l = nullptr) {
    const int steps = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < steps; ++i)
        s.step(kDt, l);
}
} // namespace

TEST(AnimGraphState, TriggerFiresItsTransitionAndIsConsumed) {
    AnimGraphState s(animtest::graph());
    s.step(kDt, nullptr);
    EXPECT_TRUE(s.isName("Idle"));
    s.parameters().setTrigger("Attack");
    s.step(kDt, nullptr);
    EXPECT_TRUE(s.isName("Attack"));
    EXPECT_FALSE(s.parameters().getBool("Attack"));
    EXPECT_NEAR(s.normalizedTime(), 0.0f, 1e-6f);
}

TEST(AnimGraphState, TriggerWaitsForAStateThatUsesIt) {
    AnimGraphState s(animtest::graph());
    s.step(kDt, nullptr);
    s.parameters().setFloat("Vertical", 1.0f);
    run(s, 0.5f); // into Walk, blend done
    ASSERT_TRUE(s.isName("Walk"));
    s.parameters().setTrigger("Attack"); // Walk has no attack transition
    run(s, 0.5f);
    EXPECT_TRUE(s.isName("Walk"));
    EXPECT_TRUE(s.parameters().getBool("Attack"));
    s.parameters().setFloat("Vertical", 0.0f);
    run(s, 0.3f); // back in Idle after the 0.25 s blend; the trigger then fires
    run(s, kDt);
    EXPECT_TRUE(s.isName("Attack"));
    EXPECT_FALSE(s.parameters().getBool("Attack"));
}

TEST(AnimGraphState, ExitTimeStartsTheBlendAndTheBlendEndsInTheTarget) {
    AnimGraphState s(animtest::graph());
    s.step(kDt, nullptr);
    s.parameters().setTrigger("Attack");
    s.step(kDt, nullptr);
    ASSERT_TRUE(s.isName("Attack"));
    run(s, 0.85f);
    EXPECT_FALSE(s.inTransition());
    EXPECT_NEAR(s.normalizedTime(), 0.85f, 1e-4f);
    run(s, kDt); // 0.90: exit time reached
    EXPECT_TRUE(s.inTransition());
    EXPECT_TRUE(s.isName("Attack")); // the source stays current during the blend
    EXPECT_EQ(s.graph()->states()[static_cast<size_t>(s.nextState())].name, Name("Idle"));
    run(s, 0.1f);
    EXPECT_FALSE(s.inTransition());
    EXPECT_TRUE(s.isName("Idle"));
    EXPECT_NEAR(s.stateTime(), 0.1f, 1e-4f); // the target's time ran during the blend
}

TEST(AnimGraphState, HookOrderAcrossATransition) {
    AnimGraphState s(animtest::graph());
    animtest::Recorder rec(*s.graph());
    s.step(kDt, &rec);
    s.step(kDt, &rec);
    s.parameters().setFloat("Vertical", 1.0f);
    for (int i = 0; i < 7; ++i) // blend of 0.25 s = 5 steps
        s.step(kDt, &rec);
    const std::vector<std::string> expected = {
        "enter Idle",  "update Idle",                              // first step enters only
        "enter Walk",  "update Idle",                              // blend starts
        "update Idle", "update Walk", "update Idle", "update Walk", // blending
        "update Idle", "update Walk", "update Idle", "update Walk",
        "exit Idle",   "update Walk",                              // blend ends
        "update Walk"};
    EXPECT_EQ(rec.events, expected);
}

TEST(AnimGraphState, InstantTransitionEntersThenExitsWithoutUpdates) {
    AnimGraphState s(animtest::graph());
    animtest::Recorder rec(*s.graph());
    s.step(kDt, &rec);
    s.parameters().setTrigger("Attack");
    s.step(kDt, &rec);
    s.step(kDt, &rec);
    const std::vector<std::string> expected = {"enter Idle", "enter Attack", "exit Idle", "update Attack"};
    EXPECT_EQ(rec.events, expected);
}

TEST(AnimGraphState, NormalisedTimeOfALoopingStateCountsLoops) {
    AnimGraphState s(animtest::graph());
    s.step(kDt, nullptr);
    run(s, 5.0f); // Idle: 2 s loop
    EXPECT_TRUE(s.isName("Idle"));
    EXPECT_NEAR(s.normalizedTime(), 2.5f, 1e-3f);
    s.parameters().setFloat("Vertical", 1.0f);
    run(s, 0.3f); // the transition step and a 0.25 s blend into Walk
    ASSERT_TRUE(s.isName("Walk"));
    run(s, 1.0f); // Walk: 1 s loop at speed 2, 1.25 s of it played by now
    EXPECT_NEAR(s.normalizedTime(), 2.5f, 1e-3f);
}

TEST(AnimGraphState, AnyStateTransitionRespectsSelfFlagAndZeroTimeFreezes) {
    AnimGraphState s(animtest::graph());
    animtest::Recorder rec(*s.graph());
    s.step(kDt, &rec);
    s.parameters().setInt("HitID", 1);
    for (int i = 0; i < 100; ++i)
        s.step(0.0f, &rec); // time scale 0: the hit state is entered once and holds
    EXPECT_TRUE(s.isName("Hit"));
    EXPECT_EQ(s.normalizedTime(), 0.0f);
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "enter Hit"), 1);
    s.parameters().setInt("HitID", 0);
    run(s, 0.5f, &rec); // exit time 1.0 of a 0.5 s state
    EXPECT_TRUE(s.isName("Idle"));
}

TEST(AnimGraphState, PoseBlendsBetweenStatesDuringATransition) {
    AnimGraphState s(animtest::graph());
    s.step(kDt, nullptr);
    run(s, 0.5f); // Idle at 0.5 s: body at y = 0.5
    engine::AnimPose pose;
    s.samplePose(pose);
    ASSERT_NE(pose.find("Body"), nullptr);
    EXPECT_NEAR(pose.find("Body")->position.y, 0.5f, 1e-4f);
    s.parameters().setFloat("Vertical", 1.0f);
    s.step(kDt, nullptr); // blend starts, Idle at 0.55
    run(s, 0.1f);         // 0.1 of 0.25 s: weight 0.4; Idle at 0.65, Walk body at 2
    s.samplePose(pose);
    EXPECT_NEAR(pose.find("Body")->position.y, 0.65f * 0.6f + 2.0f * 0.4f, 1e-3f);
}

TEST(AnimGraphState, ASpeedParameterScalesTheStatesPace) {
    const char* text = R"({"parameters": [{"name": "Pace", "type": "float", "default": 1}],
        "states": [{"name": "Walk", "clip": "idle", "speed": 2, "speedParameter": "Pace"}]})";
    struct Case {
        float pace;
        float expected; // normalised time after one second of a 2 s clip at speed 2
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{-3.0f, 0.0f}}) {
        SCOPED_TRACE(c.pace);
        AnimGraphState s(animtest::graph(text));
        s.parameters().setFloat("Pace", c.pace);
        s.step(0.0f, nullptr);
        run(s, 1.0f);
        EXPECT_NEAR(s.normalizedTime(), c.expected, 1e-4f);
    }
    // Only a float parameter can pace a state.
    EXPECT_ANY_THROW(animtest::graph(R"({"parameters": [{"name": "Pace", "type": "bool"}],
        "states": [{"name": "Walk", "speedParameter": "Pace"}]})"));
    EXPECT_ANY_THROW(animtest::graph(R"({"states": [{"name": "Walk", "speedParameter": "Pace"}]})"));
}
