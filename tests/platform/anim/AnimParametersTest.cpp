/*
 * Exercises AnimParameters without an engine, on a set of four parameters, one each of float, int,
 * bool and trigger, which make() builds afresh for each test. Defaults go in as floats whatever
 * the type, and the getters turn them back: 2.0 reads as the int 2 and 1.0 as true. Setters return
 * whether the name and type matched.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimParameters.h"

using engine::AnimParameters;
using engine::AnimParamType;
using engine::Name;

namespace {
AnimParameters make() {
    AnimParameters p;
    p.reset({{Name("Vertical"), AnimParamType::Float, 0.5f},
             {Name("HitID"), AnimParamType::Int, 2.0f},
             {Name("Eating"), AnimParamType::Bool, 1.0f},
             {Name("Death"), AnimParamType::Trigger, 0.0f}});
    return p;
}
} // namespace

TEST(AnimParameters, DefaultsAndTypedAccess) {
    AnimParameters p = make();
    EXPECT_FLOAT_EQ(p.getFloat("Vertical"), 0.5f);
    EXPECT_EQ(p.getInt("HitID"), 2);
    EXPECT_TRUE(p.getBool("Eating"));
    EXPECT_FALSE(p.getBool("Death"));
    // A trigger is read through getBool but written only through its own pair of calls; setBool on
    // it is refused further down.
    EXPECT_TRUE(p.setTrigger("Death"));
    EXPECT_TRUE(p.getBool("Death"));
    EXPECT_TRUE(p.resetTrigger("Death"));
    EXPECT_FALSE(p.getBool("Death"));
    // Unknown names and wrong types change nothing and say so.
    EXPECT_FALSE(p.setFloat("Nope", 1.0f));
    EXPECT_FALSE(p.setFloat("HitID", 3.0f));
    EXPECT_FALSE(p.setBool("Death", true));
    EXPECT_FALSE(p.setTrigger("Eating"));
    EXPECT_EQ(p.getInt("HitID"), 2);
    EXPECT_EQ(p.getFloat("Nope"), 0.0f);
}

TEST(AnimParameters, DampedSetApproachesWithoutOvershoot) {
    AnimParameters p = make();
    const float dt = 0.02f;
    float last = p.getFloat("Vertical");
    for (int i = 0; i < 100; ++i) { // two seconds toward 2 with a 0.2 s damp
        // The 100 steps of 0.02 s span ten damp times, enough to shrink the starting gap of 1.5
        // (from 0.5 to 2) below 0.01. Comparing with the previous value also catches a step
        // backwards.
        ASSERT_TRUE(p.setFloat("Vertical", 2.0f, 0.2f, dt));
        const float v = p.getFloat("Vertical");
        EXPECT_GE(v, last);
        EXPECT_LE(v, 2.0f);
        last = v;
    }
    EXPECT_NEAR(last, 2.0f, 0.01f);
    // Zero delta time holds the value; zero damp time jumps.
    p.setFloat("Vertical", 0.0f, 0.2f, 0.0f);
    EXPECT_FLOAT_EQ(p.getFloat("Vertical"), last);
    p.setFloat("Vertical", 0.0f, 0.0f, dt);
    EXPECT_FLOAT_EQ(p.getFloat("Vertical"), 0.0f);
}
