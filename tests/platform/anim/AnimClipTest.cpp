/*
 * Checks clips parsed from JSON: the pose sampled at a given time, and the named events passed
 * between two times. Each test parses its own clip set, looks clips up by name and compares the
 * results with values worked out from the keys.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/core/ContentError.h"

using engine::AnimPose;

TEST(AnimClip, SamplesKeysLinearlyAndClampsOutsideTheClip) {
    auto set = animtest::clips();
    const engine::AnimClip* walk = set->find("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->length(), 1.0f);
    AnimPose pose;
    // Halfway between keys of 0 and 90 degrees the arm stands at 45. The flags tell which channels
    // a clip keys, so a part with a rotation track alone reports no position.
    walk->sample(0.5f, pose);
    const AnimPose::Part* arm = pose.find("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->hasRotation);
    EXPECT_FALSE(arm->hasPosition);
    EXPECT_NEAR(engine::math::angle(arm->rotation, engine::math::euler(45, 0, 0)), 0.0f, 0.01f);
    // A single key holds its value; times past the end hold the last key.
    EXPECT_NEAR(pose.find("Body")->position.y, 2.0f, 1e-6f);
    const engine::AnimClip* attack = set->find("attack");
    // Scale x runs from 1 to 3 in one second, so 0.25 s gives 1 + 0.25 * 2 = 1.5.
    attack->sample(0.25f, pose);
    EXPECT_NEAR(pose.find("Arm")->scale.x, 1.5f, 1e-5f);
    attack->sample(7.0f, pose);
    EXPECT_NEAR(pose.find("Arm")->scale.x, 3.0f, 1e-5f);
    attack->sample(-1.0f, pose);
    EXPECT_NEAR(pose.find("Arm")->scale.x, 1.0f, 1e-5f);
    EXPECT_EQ(set->find("nope"), nullptr);
}

TEST(AnimClip, EventsFireOncePerPassIncludingAcrossTheLoop) {
    auto set = engine::ClipSet::parse(nlohmann::json::parse(R"({"clips": [
        {"name": "step", "length": 1, "loop": true, "events": [[0.5, "Right"], [0, "Left"]]},
        {"name": "once", "length": 1, "events": [[1, "End"]]}]})"), "anim/clips/events.json");
    // The interval leaves out its start and includes its end, so adjoining steps neither repeat an
    // event nor lose one.
    auto names = [&](const char* clip, float from, float to) {
        std::string out;
        set->find(clip)->eventsBetween(from, to, [&](engine::Name n) { out += n.str() + " "; });
        return out;
    };
    EXPECT_EQ(names("step", 0.0f, 0.4f), "");             // the start is left behind, not crossed
    EXPECT_EQ(names("step", 0.4f, 0.5f), "Right ");
    EXPECT_EQ(names("step", 0.9f, 1.2f), "Left ");        // round the loop
    // Crosses 0.5, 1.0, 1.5 and 2.0; the event at 0 fires at each whole second.
    EXPECT_EQ(names("step", 0.2f, 2.2f), "Right Left Right Left ");
    EXPECT_EQ(names("once", 0.5f, 1.0f), "End ");
    EXPECT_EQ(names("once", 1.0f, 3.0f), "");             // a finished clip stays quiet
    // An event later than the clip's length, and a pair with name and time swapped.
    for (const char* bad : {R"({"clips": [{"name": "a", "length": 1, "events": [[2, "Late"]]}]})",
                            R"({"clips": [{"name": "a", "length": 1, "events": [["x", 0.5]]}]})"})
        EXPECT_THROW(engine::ClipSet::parse(nlohmann::json::parse(bad), "anim/clips/bad.json"), engine::ContentError);
}
