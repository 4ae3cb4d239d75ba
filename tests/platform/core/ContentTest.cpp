/*
 * Loads small JSON scenes and checks the objects that come out: field values, hierarchy,
 * references and error text. Route and Waypoint exist to give the loader a list of records, a
 * colour, an enum and plain values to fill through their reflect functions. Reference tests use
 * the TestRecorder type, which LifecycleTest.cpp registers, so that file has to be linked into the
 * same program.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "Recorder.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

enum class Mood { Calm, Angry };

struct Waypoint {
  std::string label;
  Vec3 offset{0.0f};
  Mood mood = Mood::Calm;
  static void reflect(RecordBuilder<Waypoint>& b) {
    b.field("label", &Waypoint::label).field("offset", &Waypoint::offset).field("mood", &Waypoint::mood);
  }
};

}  // namespace
}  // namespace engine::test

// These strings are what JSON must spell, and they also appear in the error text, as in "expected
// one of Calm, Angry" below. The namespaces are closed around the macro, so it takes fully
// qualified names.
GF_ENUM_NAMES(engine::test::Mood, {engine::test::Mood::Calm, "Calm"}, {engine::test::Mood::Angry, "Angry"});

namespace engine::test {
namespace {

class Route : public Component {
 public:
  std::vector<Waypoint> stops;
  Color tint;
  Mood mood = Mood::Calm;
  int count = 0;
  bool loop = false;
  static void reflect(TypeBuilder<Route>& t) {
    t.field("stops", &Route::stops)
        .field("tint", &Route::tint)
        .field("mood", &Route::mood)
        .field("count", &Route::count)
        .field("loop", &Route::loop);
  }
};

}  // namespace
}  // namespace engine::test

// JSON finds the class by this registered string, not by its C++ name, so the "type" entries below
// must match it.
GF_REGISTER_COMPONENT(engine::test::Route, "TestRoute");

namespace engine::test {
namespace {

class ContentTest : public EngineFixture {};

TEST_F(ContentTest, FieldsOfEveryKindLoad) {
  auto roots = loadJson(R"({"objects": [
    {"id": 1, "name": "Path", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
     "components": [{"type": "TestRoute", "fields": {
        "stops": [{"label": "a", "offset": [0, 1, 0], "mood": "Angry"}, {"label": "b"}],
        "tint": "#ff8000", "mood": "Angry", "count": 3, "loop": true}}],
     "children": [{"id": 2, "name": "Post", "position": [0, 0, 1]}]}]})");
  GameObject* path = roots.at(0);
  auto* route = path->getComponent<Route>();
  ASSERT_NE(route, nullptr);
  ASSERT_EQ(route->stops.size(), 2u);
  EXPECT_EQ(route->stops[0].mood, Mood::Angry);
  EXPECT_EQ(route->stops[0].offset, Vec3(0, 1, 0));
  // This stop gives only a label; fields left out of a record are no error.
  EXPECT_EQ(route->stops[1].label, "b");
  // The green byte of #ff8000 is hex 80, which is 128 of 255.
  EXPECT_NEAR(route->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(route->count, 3);
  EXPECT_TRUE(route->loop);
  GameObject* post = find("Path/Post");
  ASSERT_NE(post, nullptr);
  // Child one unit ahead of a parent turned 90 degrees and scaled 2: two units along +x.
  const Vec3 p = post->transform()->position();
  // The child's local (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and is added to the
  // parent's (1, 2, 3), giving (3, 2, 3).
  EXPECT_NEAR(p.x, 3.0f, 1e-4);
  EXPECT_NEAR(p.z, 3.0f, 1e-4);
}

struct BrokenCase {
  const char* json;
  const char* expected;
};

TEST_F(ContentTest, BrokenContentNamesFileObjectAndField) {
  const BrokenCase cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
       "level.json: object 'A', component 'NoSuchThing': unknown component type"},
      {R"({"objects": [{"name": "B", "components": [{"type": "TestRoute", "fields": {"count": "three"}}]}]})",
       "level.json: object 'B', component 'TestRoute', field 'count': expected a whole number"},
      {R"({"objects": [{"name": "C", "components": [{"type": "TestRoute", "fields": {"speed": 1}}]}]})",
       "field 'speed': unknown field"},
      {R"({"objects": [{"name": "D", "components": [{"type": "TestRoute", "fields": {"stops": [{"mood": "Sleepy"}]}}]}]})",
       "field 'stops[0].mood': expected one of Calm, Angry"},
      {R"({"objects": [{"name": "E", "components": [{"type": "TestRecorder", "fields": {"target": 99}}]}]})",
       "object 'E', component 'TestRecorder', field 'target': no object with id 99"},
      {R"({"objects": [{"name": "F", "position": [1, 2]}]})", "object 'F', field 'position': expected a list of 3"},
      {R"({"things": []})", "level.json: expected {\"objects\": [...]}"},
  };
  // Each expected text is matched as a substring, so a case may leave out the file or object
  // prefix. Changing the wording of a loader message means changing it here too.
  for (const BrokenCase& c : cases) {
    try {
      loadJson(c.json, "level.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // Several cases fail after an object has been named or given a component, so this shows that a
  // failed load leaves no objects in the world.
  EXPECT_EQ(world().objectCount(), 0u);  // nothing half-built is left behind
}

TEST_F(ContentTest, CloneCopiesFieldsAndRemapsReferencesInsideTheClone) {
  // Ids 2 and 3 lie inside the cloned tree and id 1 outside it. The points list [3, 1] mixes both
  // kinds, and peer and points name object ids although they hold a Recorder and Transforms.
  auto roots = loadJson(R"({"objects": [
    {"id": 1, "name": "Outside"},
    {"id": 2, "name": "Soldier", "components": [{"type": "TestRecorder",
       "fields": {"label": "s", "health": 42, "target": 3, "peer": 3, "points": [3, 1]}}],
     "children": [{"id": 3, "name": "Gun", "components": [{"type": "TestRecorder", "fields": {"target": 1}}]}]}]})");
  GameObject* outside = roots[0];
  GameObject* soldier = roots[1];
  GameObject* copy = instantiate(soldier);
  auto* rc = copy->getComponent<Recorder>();
  GameObject* gunCopy = copy->transform()->find("Gun")->gameObject();
  EXPECT_EQ(rc->health, 42);
  EXPECT_EQ(rc->label, "s");
  EXPECT_EQ(rc->target.get(), gunCopy);                           // inside: remapped
  EXPECT_EQ(rc->peer.get(), gunCopy->getComponent<Recorder>());   // component refs too
  ASSERT_EQ(rc->points.size(), 2u);
  EXPECT_EQ(rc->points[0].get(), gunCopy->transform());
  EXPECT_EQ(rc->points[1].get(), outside->transform());           // outside: kept
  // The copied gun still aims at the original outside object, since that one was not part of the
  // clone.
  EXPECT_EQ(gunCopy->getComponent<Recorder>()->target.get(), outside);
}

TEST_F(ContentTest, ObjectsJoinedByParentIdsFormOneRoot) {
  auto roots = loadJson(R"({"objects": [
    {"id": 1, "name": "Root"}, {"id": 2, "name": "Arm", "parent": 1}, {"id": 3, "name": "Hand", "parent": 2}]})");
  // The three objects are listed flat, but only the one without a parent is returned as a root.
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_NE(find("Root/Arm/Hand"), nullptr);
}

TEST_F(ContentTest, ReferencesReadNullOnceTheTargetIsDestroyed) {
  GameObject* a = create("A");
  Ref<GameObject> ref(a);
  Ref<Transform> tref(a->transform());
  destroy(a);
  // destroy() only marks the object; the references turn null when the frame has ended.
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref);
}

}  // namespace
}  // namespace engine::test
