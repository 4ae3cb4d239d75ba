/*
 * Loads scenes by their position in a project's scene list and checks when the swap happens, what
 * a broken scene does, and how progress, clocks and the log line behave. The fixture writes a
 * small project to a temporary directory, and config() points the engine at it. Recorder
 * components named in the scene files append lines such as "zero.start" to a journal shared by the
 * process, and the tests read the order of events from it. loadNow() acts at once, while load()
 * called from an update() takes effect only when that frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class SceneTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that go on side by side out of one another's
    // directory.
    dir_ = fs::temp_directory_path() / ("gf_scene_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "scenes");
    // A layer's number is its position in this array: "Enemy" is the tenth string counted from one
    // less, that is index 8, which is what zero->layer() must return.
    write("project.json", R"({"layers": ["Default", "", "", "", "", "UI", "", "", "Enemy"],
                             "tags": ["Player"], "scenes": ["scenes/zero.json", "scenes/one.json", "scenes/bad.json"]})");
    write("scenes/zero.json", R"({"objects": [{"name": "Zero", "tag": "Player", "layer": "Enemy",
        "components": [{"type": "TestRecorder", "fields": {"label": "zero"}}]}]})");
    write("scenes/one.json", R"({"objects": [{"name": "One",
        "components": [{"type": "TestRecorder", "fields": {"label": "one"}}]}]})");
    // The tag is not among the project's tags, so this scene is listed and parses as JSON but must
    // be refused.
    write("scenes/bad.json", R"({"objects": [{"name": "Bad", "tag": "Nobody"}]})");
    // The journal outlives a test, so entries of the previous one have to go before the engine
    // starts.
    journal().clear();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    // The engine goes down first, while its content directory still exists.
    EngineFixture::TearDown();
    fs::remove_all(dir_);
  }
  EngineConfig config() const override {
    EngineConfig c = EngineFixture::config();
    c.contentDir = dir_;
    return c;
  }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // next step. The parent directory must already exist.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  fs::path dir_;
};

TEST_F(SceneTest, LoadByBuildIndexReplacesTheSceneAtTheEndOfTheFrame) {
  engine().scenes().loadNow(0);
  GameObject* zero = find("Zero");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->layer(), 8);
  // Lets the first scene write its start-up entries, so that after the clear the front of the
  // journal is the first effect of the switch.
  frames(1);
  journal().clear();

  // Asked for inside a frame: the old scene finishes the frame, the new one follows.
  struct Switcher : Component {
    void update() override { Engine::current().scenes().load(1); }
  };
  zero->addComponent<Switcher>();
  // The first frame runs the request and swaps at its end; the second is the new scene's own.
  frames(2);
  EXPECT_EQ(find("Zero"), nullptr);
  EXPECT_NE(find("One"), nullptr);
  EXPECT_EQ(engine().scenes().activeIndex(), 1);
  EXPECT_EQ(journal().front(), "zero.onDisable");
}

TEST_F(SceneTest, BrokenSceneLeavesTheCurrentOneRunning) {
  LogCapture capture(engine());
  engine().scenes().loadNow(1);
  // No frame runs between this call and the checks: outside a frame the failure shows at once, in
  // lastError() and the log, without an exception.
  engine().scenes().load(2);
  EXPECT_NE(find("One"), nullptr);
  EXPECT_NE(engine().scenes().lastError().find("scenes/bad.json: object 'Bad'"), std::string::npos);
  EXPECT_NE(engine().scenes().lastError().find("'Nobody' is not declared"), std::string::npos);
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
  // Only indices 0 to 2 exist. Unlike the broken scene given to load(), a bad index given to
  // loadNow() throws.
  EXPECT_THROW(engine().scenes().loadNow(7), ContentError);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
  engine().scenes().loadNow(0);
  auto op = engine().scenes().loadAsync(1);
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_LE(op->progress(), 0.9f);
  }
  // Progress stops at 0.9 while activation is withheld, however many frames pass; the last tenth
  // stands for the swap itself.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_NE(find("Zero"), nullptr);
  op->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(find("One"), nullptr);
  EXPECT_EQ(find("Zero"), nullptr);
}

TEST_F(SceneTest, LevelClockRestartsWithEachScene) {
  engine().scenes().loadNow(0);
  seconds(2.0f);
  EXPECT_NEAR(engine().clock().timeSinceLevelLoad(), 2.0f, 0.02f);
  engine().scenes().loadNow(1);
  EXPECT_NEAR(engine().clock().timeSinceLevelLoad(), 0.0f, 1e-6f);
  // Only the level clock restarts; the two seconds already run stay in time().
  EXPECT_GT(engine().clock().time(), 1.9f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(SceneTest, TheLoadLineCountsUpToTheFirstPlayableFrame) {
  LogCapture capture(engine());
  // The line comes once the new scene's first frame (its starts and updates) has run, both
  // for a load at start-up and for one asked for during a frame.
  engine().scenes().loadNow(0);
  EXPECT_FALSE(capture.contains("loaded in"));
  frames(1);
  // rfind with position 0 can match only at the start, so this asks whether the last entry begins
  // with "zero.".
  EXPECT_EQ(journal().back().rfind("zero.", 0), 0u);
  EXPECT_TRUE(capture.contains("scene 0 loaded in"));
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "zero.start"), 1);

  struct Loader : Component {
    void update() override { Engine::current().scenes().load(1); }
  };
  create("Loader")->addComponent<Loader>();
  frames(1);
  EXPECT_FALSE(capture.contains("scene 1 loaded in")) << "the load happens at the end of that frame";
  frames(1);
  EXPECT_TRUE(capture.contains("scene 1 loaded in"));
  EXPECT_NE(std::find(journal().begin(), journal().end(), "one.start"), journal().end());
}

}  // namespace
}  // namespace engine::test
