/*
 * Swaps scenes either in one go or in stages spread over frames. Both ways build the new objects
 * first and then meet in activate(), which clears the old scene, so content that fails to build
 * leaves the running scene alone. Requests made during a frame wait in a single pending slot until
 * applyPending() runs. Activation also arms the timing that frameDone() later logs once.
 */
#include "platform/core/SceneManager.h"

#include <chrono>
#include <filesystem>

#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/WorkerLaunch.h"

namespace engine {

// A second request in the same frame overwrites the first, so the last one wins.
void SceneManager::load(int buildIndex) {
  if (engine_.inFrame()) {
    pending_ = buildIndex;
    pendingSince_ = std::chrono::steady_clock::now();
    return;
  }
  try {
    loadNow(buildIndex);
  } catch (const ContentError& e) {
    lastError_ = e.what();
    Log::error(lastError_);
  }
}

namespace {
double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

void SceneManager::loadNow(int buildIndex) { loadNow(buildIndex, std::chrono::steady_clock::now()); }

void SceneManager::loadNow(int buildIndex, TimePoint requested) {
  const std::string path = engine_.project().scenePath(buildIndex);
  if (path.empty()) throw ContentError("scene " + std::to_string(buildIndex) + " is not in project.json's scene list");
  loadFile(path, buildIndex);
  // Overrides what activate() stored: the span from the request already contains the build, so
  // keeping beforeMs would count it twice.
  timing_.since = requested;  // building is inside this span
  timing_.beforeMs = 0.0;
}

void SceneManager::loadFile(const std::string& path, int buildIndex) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<GameObject*> roots = build(path);
  const double buildMs = msSince(started);
  activate(std::move(roots), buildIndex, path, buildMs);
}

// A scene loaded by path with the default index of -1 has nothing to reload by, so this does
// nothing.
void SceneManager::reloadActive() {
  if (activeIndex_ >= 0) load(activeIndex_);
}

std::vector<GameObject*> SceneManager::build(const std::string& path) {
  return ContentLoader(engine_).loadFile(path);
}

// The order matters: modules hear of the unloading while the old objects still exist, and of the
// load once the new ones are attached.
void SceneManager::activate(std::vector<GameObject*> roots, int buildIndex, const std::string& path,
                            double buildMs) {
  const auto started = std::chrono::steady_clock::now();
  engine_.forEachModule(&EngineModule::sceneUnloading);
  engine_.world().clearScene();
  activeIndex_ = buildIndex;
  activeName_ = std::filesystem::path(path).stem().string();
  engine_.clock().markLevelLoaded();
  engine_.world().attachAll(roots);
  engine_.forEachModule(&EngineModule::sceneLoaded);
  timing_ = {buildIndex, started, buildMs, true};
}

void SceneManager::frameDone() {
  if (!timing_.waiting) return;
  timing_.waiting = false;
  // A background load that took 120 ms to build and 30 ms from activation to here logs 150; its
  // parsing and any wait for permission to activate are left out.
  const double ms = timing_.beforeMs + msSince(timing_.since);
  Log::info("scene " + std::to_string(timing_.buildIndex) + " loaded in " + std::to_string(static_cast<int>(ms)) +
            " ms");
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
  auto op = std::make_shared<AsyncLoad>();
  op->buildIndex_ = buildIndex;
  async_.push_back(op);
  return op;
}

void SceneManager::advanceBackgroundLoads() {
  for (size_t i = 0; i < async_.size();) {
    // Holds its own reference, because activation calls out to modules and a loadAsync() from
    // there could reallocate the list.
    std::shared_ptr<AsyncLoad> op = async_[i];
    bool going = false;
    try {
      going = advance(*op);
    } catch (const ContentError& e) {
      lastError_ = e.what();
      Log::error(lastError_);
    }
    if (going) {
      ++i;
      continue;
    }
    // Set on failure too; only a load that activated its scene has progress 1.
    op->done_ = true;
    async_.erase(async_.begin() + static_cast<long>(i));
  }
}

// Does at most one stage per call, and an exception from any stage ends the load in the caller.
bool SceneManager::advance(AsyncLoad& op) {
  switch (op.stage_) {
    case 0: {
      op.path_ = engine_.project().scenePath(op.buildIndex_);
      if (op.path_.empty())
        throw ContentError("scene " + std::to_string(op.buildIndex_) + " is not in project.json's scene list");
      // The text is read here, on the calling thread, as the lambda is created; only parsing runs
      // in the task. A parse error is stored in the future and thrown by get() in the next stage.
      op.parsed_ = std::async(kWorkerLaunch, [text = engine_.assets().readText(op.path_), path = op.path_] {
        try {
          return Json::parse(text);
        } catch (const Json::exception& e) {
          throw ContentError(path + ": not valid JSON: " + e.what());
        }
      });
      op.stage_ = 1;
      op.progress_ = 0.1f;
      return true;
    }
    case 1: {
      // With headless or loadsInStep set the poll is skipped, so get() blocks until parsing ends.
      if (!engine_.config().headless && !engine_.config().loadsInStep && op.parsed_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return true;
      op.document_ = op.parsed_.get();
      op.stage_ = 2;
      op.progress_ = 0.5f;
      return true;
    }
    case 2: {
      const auto started = std::chrono::steady_clock::now();
      op.staged_ = ContentLoader(engine_).loadJson(op.document_, op.path_);
      // Frees the parsed document, which could otherwise sit in memory while activation is held
      // back.
      op.document_ = nullptr;
      op.buildMs_ = msSince(started);
      op.stage_ = 3;
      op.progress_ = 0.9f;
      return true;
    }
    default:
      if (!op.allowSceneActivation) return true;
      activate(std::move(op.staged_), op.buildIndex_, op.path_, op.buildMs_);
      op.staged_.clear();
      op.progress_ = 1.0f;
      return false;
  }
}

void SceneManager::applyPending() {
  if (pending_ < 0) return;
  const int index = pending_;
  // Cleared before loading, so a failed load is not retried every frame and a request made
  // meanwhile is kept.
  pending_ = -1;
  try {
    loadNow(index, pendingSince_);
  } catch (const ContentError& e) {
    lastError_ = e.what();
    Log::error(lastError_);
  }
}

}  // namespace engine
