#pragma once
// A headless engine for unit tests: fixed frame time, fixed seed, an in-memory store once the
// store module is linked, and helpers to build objects and step time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"

namespace engine::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<Engine>(config()); }
  void TearDown() override { engine_.reset(); }

  /// Override to change the engine's settings (e.g. the content folder).
  virtual EngineConfig config() const {
    EngineConfig c;
    c.seed = 1234;
    return c;
  }

  Engine& engine() { return *engine_; }
  World& world() { return engine_->world(); }
  GameObject* create(const std::string& name = "Object") { return world().create(name); }
  /// A detached object tree: nothing runs until it is attached or instantiated.
  GameObject* createDetached(const std::string& name) { return world().createDetached(name); }
  void frames(int n) { engine_->runFrames(n); }
  void seconds(float s) { engine_->runSeconds(s); }
  /// Builds objects from a JSON text and attaches them; throws ContentError when broken.
  std::vector<GameObject*> loadJson(const std::string& text, const std::string& file = "fixture.json") {
    auto roots = ContentLoader(*engine_).loadJson(Json::parse(text), file);
    for (GameObject* r : roots) world().attach(r);
    return roots;
  }

  std::unique_ptr<Engine> engine_;
};

/// Captures log lines while alive.
class LogCapture {
 public:
  explicit LogCapture(Engine& engine) : engine_(engine) {
    engine_.log().setSink([this](LogLevel level, const std::string& line) { lines.push_back({level, line}); });
  }
  ~LogCapture() { engine_.log().setSink({}); }
  int count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.first == level;
    return n;
  }
  bool contains(const std::string& text) const {
    for (const auto& l : lines)
      if (l.second.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  Engine& engine_;
};

}  // namespace engine::test
