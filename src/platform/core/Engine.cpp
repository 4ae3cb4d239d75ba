/*
 * Builds, steps and tears down one game. gCurrent is the engine that the facades reach:
 * construction makes the new engine current, while a step or destruction borrows that place and
 * then hands it on, so several engines can be alive at once. A step runs fixed steps, updates,
 * routines, modules and destruction in a set order, and changes scenes last.
 */
#include "platform/core/Engine.h"

#include <cmath>

#include "platform/core/RunStatics.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  previous_ = gCurrent;
  // Set before the subsystems are built, so code reached from their constructors already finds
  // this engine.
  gCurrent = this;
  RunStatics::resetAll();
  world_ = std::make_unique<World>(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  assets_ = std::make_unique<Assets>(*this);
  if (!config_.contentDir.empty()) {
    const auto projectFile = config_.contentDir / "project.json";
    std::error_code ec;
    // exists() follows links and is false for a dangling one; is_symlink() still sends that to
    // load() instead of treating it as no project.
    if (std::filesystem::exists(projectFile, ec) || std::filesystem::is_symlink(projectFile, ec)) {
      try {
        project_.load(projectFile);
      } catch (...) {
        gCurrent = previous_;  // the destructor does not run for a half-built engine
        throw;
      }
    }
  }
}

Engine::~Engine() {
  Engine* outer = gCurrent;
  gCurrent = this;
  forEachModule(&EngineModule::sceneUnloading);
  world_->clearScene();
  // Whatever survived scene loads goes too, with its hooks, while modules still exist.
  for (GameObject* root : world_->roots()) world_->destroy(root);
  world_->flushDestroyed();
  assets_.reset();
  modules_.clear();
  routines_.reset();
  world_.reset();
  // A newer engine that was current stays current; otherwise the one before this takes over.
  gCurrent = outer == this ? previous_ : outer;
}

Engine& Engine::current() {
  if (!gCurrent) {
    std::fprintf(stderr, "error: an engine facade was used with no engine running\n");
    std::abort();
  }
  return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

// A module added during a phase still gets that phase, since size() is read again each round.
void Engine::forEachModule(void (EngineModule::*phase)()) {
  // By index: a phase may create a module.
  for (size_t i = 0; i < modules_.size(); ++i) (modules_[i].second.get()->*phase)();
}

void Engine::step(float unscaledDt) {
  Engine* outer = gCurrent;
  gCurrent = this;
  inFrame_ = true;
  forEachModule(&EngineModule::beginFrame);
  clock_.beginFrame(unscaledDt);
  // May run no times or several: at 1/60 s frames and normal time scale, about five 0.02 s steps
  // fall in six frames.
  while (clock_.nextFixedStep()) {
    world_->runHook(kHookFixedUpdate);
    forEachModule(&EngineModule::fixedStep);
    routines_->runFixedStep();
  }
  clock_.endFixedSteps();
  world_->runPendingStarts();
  world_->runHook(kHookUpdate);
  routines_->runFrame();
  forEachModule(&EngineModule::navigationStep);
  forEachModule(&EngineModule::animationStep);
  world_->runHook(kHookLateUpdate);
  forEachModule(&EngineModule::renderStep);
  routines_->runEndOfFrame();
  world_->flushDestroyed();
  forEachModule(&EngineModule::endFrame);
  scenes_->frameDone();
  inFrame_ = false;
  scenes_->advanceBackgroundLoads();
  scenes_->applyPending();
  gCurrent = outer;
}

void Engine::runFrames(int frames) {
  // Quit is tested between frames, so the frame that requests it still finishes.
  for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::runSeconds(float seconds) {
  // The small subtraction absorbs float error: a quotient of 30.000002 would otherwise round up to
  // 31 frames instead of 30.
  const int frames = static_cast<int>(std::ceil(seconds / config_.fixedFrameTime - 1e-4f));
  runFrames(frames);
}

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before the hooks run, so a nested call returns at once.
  shutDown_ = true;
  world_->quitAll();
}

}  // namespace engine
