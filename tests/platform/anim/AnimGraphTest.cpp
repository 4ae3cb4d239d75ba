/*
 * Checks how JSON text becomes AnimGraph and ClipSet objects, and how bad content is refused. The
 * first test loads the default graph of the shared animtest helper and reads back states, hooks,
 * any-state transitions and bone names. The other two walk tables of small broken documents and
 * expect a ContentError for each row. For graphs the message is searched as well, so both the file
 * path and the fault have to appear in it.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/core/ContentError.h"

using engine::AnimGraph;
using engine::ContentError;
using nlohmann::json;

TEST(AnimGraph, ReadsStatesLengthsAndTransitions) {
    auto g = animtest::graph();
    // An ASSERT, since the lines below index up to states()[3] and would read past the end of a
    // shorter list.
    ASSERT_EQ(g->states().size(), 4u);
    // The default state is held as an index into states(), not as a pointer or a name.
    EXPECT_EQ(g->states()[static_cast<size_t>(g->defaultState())].name, engine::Name("Idle"));
    const auto& idle = g->states()[0];
    EXPECT_FLOAT_EQ(idle.length, 2.0f); // from the clip's last key
    EXPECT_TRUE(idle.loop);             // from the clip
    EXPECT_FLOAT_EQ(g->states()[1].speed, 2.0f);
    EXPECT_FALSE(g->states()[2].loop);
    EXPECT_FLOAT_EQ(g->states()[3].length, 0.5f);
    ASSERT_EQ(g->states()[3].hooks.size(), 1u);
    EXPECT_EQ(g->states()[3].hooks[0].type, "Recorder");
    EXPECT_EQ(g->states()[3].hooks[0].fields.at("tag"), "hit");
    ASSERT_EQ(g->anyState().size(), 1u);
    EXPECT_FALSE(g->anyState()[0].canTransitionToSelf);
    EXPECT_EQ(g->headBone(), "mixamorig:Head");
    EXPECT_EQ(g->chestBone(), "mixamorig:Spine2");
    EXPECT_EQ(g->hipsBone(), "mixamorig:Hips");
}

TEST(AnimGraph, BrokenGraphsFailWithThePlaceNamed) {
    struct Case {
        const char* graph;
        const char* expected;
    };
    // Each graph is kept minimal so that the listed fault is the one reported. The last row has a
    // valid exitTime, so the missing-condition check cannot fire first, and its misspelt key is
    // deliberate: an unknown field is an error, not something to ignore.
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "declared twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})", "unknown state 'B'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "conditions or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "x", "mode": "if"}]}]}]})", "unknown parameter 'x'"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "f", "mode": "if"}]}]}]})", "need a bool or trigger"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "f", "mode": "about", "value": 1}]}]}]})", "field 'mode'"},
        {R"({"parameters": [{"name": "f", "type": "double"}], "states": [{"name": "A"}]})", "field 'type'"},
        {R"({"states": [{"name": "A", "clip": "run"}]})", "clip 'run' is not in anim/clips/test.json"},
        {R"({"states": [{"name": "A", "length": 0}]})", "'length' must be positive"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "'speed' must be a number"},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "unknown state 'Z'"},
        {R"([1, 2])", "expected an object"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1, "duraton": 2}]}]})",
         "unknown field 'duraton'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        // EXPECT_THROW would not give access to the message. A graph that loads reaches
        // ADD_FAILURE, which records the row and lets the loop go on to the next one.
        try {
            animtest::graph(c.graph);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("anim/test.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(AnimGraph, BrokenClipsFailWithThePlaceNamed) {
    // In order: an unknown channel, key times that run backwards from 1 to 0, a position key with
    // three numbers where the time plus x, y and z need four, a clip of unknown length, and a
    // duplicate name.
    const char* bad[] = {
        R"({"clips": [{"name": "a", "tracks": [{"bone": "B", "channel": "spin", "keys": [[0, 0, 0, 0]]}]}]})",
        R"({"clips": [{"name": "a", "tracks": [{"bone": "B", "channel": "position", "keys": [[1, 0, 0, 0], [0, 0, 0, 0]]}]}]})",
        R"({"clips": [{"name": "a", "tracks": [{"bone": "B", "channel": "position", "keys": [[0, 0, 0]]}]}]})",
        R"({"clips": [{"name": "a"}]})", // no keys and no length
        R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Text that is not valid JSON would throw the parser's own exception here and fail the
        // test, so each row has to stay well formed.
        EXPECT_THROW(engine::ClipSet::parse(json::parse(text), "anim/clips/bad.json"), ContentError);
    }
}
