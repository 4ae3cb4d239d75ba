#pragma once
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace engine {

struct EngineConfig {
  /// Folder holding project.json, scenes and templates; empty for code-only tests.
  std::filesystem::path contentDir;
  /// The UI font; empty: the copy the build made (tests).
  std::filesystem::path fontFile;
  uint32_t seed = 1;
  /// Frame time used by step() without an argument (headless and tests).
  float fixedFrameTime = 1.0f / 60.0f;
  bool headless = true;
  /// A background scene load ends on the frame it would end headless, however long the parse
  /// takes, so that a recorded windowed run and its replay load on the same frame.
  bool loadsInStep = false;
};

/// One running game: clocks, random, log, objects, routines, scenes, assets and modules. The
/// facades (Time, Random, Log, Prefs, Physics, ...) route to the most recently created engine
/// that is still alive; each test makes its own.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  /// Runs one frame of `unscaledDt` seconds in the order of ARCHITECTURE §4.
  void step(float unscaledDt);
  void step() { step(config_.fixedFrameTime); }
  void runFrames(int frames);
  /// Steps fixed-time frames until `seconds` of unscaled time have passed.
  void runSeconds(float seconds);
  bool inFrame() const { return inFrame_; }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Delivers onApplicationQuit to every component.
  void shutdown();

  const EngineConfig& config() const { return config_; }
  Clock& clock() { return clock_; }
  RandomGenerator& random() { return random_; }
  Logger& log() { return log_; }
  World& world() { return *world_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  Assets& assets() { return *assets_; }
  Project& project() { return project_; }
  ApplicationState& application() { return application_; }

  /// The module of type T, created on first use (T must be constructible from Engine&).
  template <class T> T& module();
  template <class T> T* findModule() const;
  /// Installs a module, replacing one of the same type.
  template <class T> T& setModule(std::unique_ptr<T> module);
  void forEachModule(void (EngineModule::*phase)());

 private:
  EngineConfig config_;
  Engine* previous_ = nullptr;
  Clock clock_;
  RandomGenerator random_;
  Logger log_;
  Project project_;
  ApplicationState application_;
  std::unique_ptr<World> world_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Assets> assets_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

template <class T>
T* Engine::findModule() const {
  for (const auto& [type, m] : modules_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(m.get());
  return nullptr;
}

template <class T>
T& Engine::module() {
  if (T* m = findModule<T>()) return *m;
  return setModule<T>(std::make_unique<T>(*this));
}

template <class T>
T& Engine::setModule(std::unique_ptr<T> module) {
  T& ref = *module;
  for (auto& [type, m] : modules_) {
    if (type == std::type_index(typeid(T))) {
      m = std::move(module);
      return ref;
    }
  }
  modules_.emplace_back(std::type_index(typeid(T)), std::move(module));
  return ref;
}

}  // namespace engine
