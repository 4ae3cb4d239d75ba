/*
 * Samples the fixture clips at chosen times and checks the blended part values, the clamping at
 * both ends and the lookup of an unknown clip.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"

using engine::AnimPose;

TEST(AnimClip, SamplesKeysLinearlyAndClampsOutsideTheClip) {
    auto set = animtest::clips();
    const engine::AnimClip* walk = set->find("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->length(), 1.0f);
    AnimPose pose;
    walk->sample(0.5f, pose);
    const AnimPose::Part* arm = pose.find("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->hasRotation);
    EXPECT_FALSE(arm->hasPosition);
    // Halfway between the keys at 0 and 90 degrees.
    EXPECT_NEAR(engine::math::angle(arm->rotation, engine::math::euler(45, 0, 0)), 0.0f, 0.01f);
    // A single key holds its value; times past the end hold the last key.
    EXPECT_NEAR(pose.find("Body")->position.y, 2.0f, 1e-6f);
    const engine::AnimClip* attack = set->find("attack");
    attack->sample(0.25f, pose);
    // A quarter of the way from 1 to 3: 1 + 0.25 * 2 = 1.5.
    EXPECT_NEAR(pose.find("Arm")->scale.x, 1.5f, 1e-5f);
    attack->sample(7.0f, pose);
    EXPECT_NEAR(pose.find("Arm")->scale.x, 3.0f, 1e-5f);
    attack->sample(-1.0f, pose);
    EXPECT_NEAR(pose.find("Arm")->scale.x, 1.0f, 1e-5f);
    EXPECT_EQ(set->find("nope"), nullptr);
}
