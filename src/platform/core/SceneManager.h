#pragma once
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class GameObject;

/// A background scene load: progress stays at or below 0.9 until the scene is activated.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// While false, the load stops at 0.9 and the scene waits.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  int stage_ = 0;
  float progress_ = 0.0f;
  double buildMs_ = 0.0;
  bool done_ = false;
  std::string path_;
  /// The scene file, parsed on a worker thread while the frames go on.
  std::future<nlohmann::json> parsed_;
  nlohmann::json document_;
  std::vector<GameObject*> staged_;
};

/// Scenes by build index. A load asked for during a frame happens at the end of that frame;
/// broken content leaves the current scene running and logs the error.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  /// Loads now when no frame is running, else at the end of the current frame.
  void load(int buildIndex);
  /// Loads at once and throws ContentError on broken content (start-up, tests).
  void loadNow(int buildIndex);
  /// Loads a scene file directly (tests, tools); throws ContentError.
  void loadFile(const std::string& path, int buildIndex = -1);
  void reloadActive();
  std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
  int activeIndex() const { return activeIndex_; }
  const std::string& activeName() const { return activeName_; }
  /// Last content error of a deferred or background load, empty when none.
  const std::string& lastError() const { return lastError_; }

  // ---- frame loop ----
  /// One step of every background load: read and start parsing the file (0.1), take the parsed
  /// document (0.5), build its objects (0.9), swap the scene in (1). Headless runs wait for the
  /// parse, so a run takes the same frames every time.
  void advanceBackgroundLoads();
  void applyPending();
  /// End of a frame: once the first frame of a freshly loaded scene has run, logs "scene N
  /// loaded in … ms", counted from the request to here (navmesh, spawns and first updates in).
  void frameDone();

 private:
  std::vector<GameObject*> build(const std::string& path);
  /// Advances one load; false once it has finished or failed.
  bool advance(AsyncLoad& op);
  /// Swaps the built scene in; `buildMs` is how long building it took, for the load-time line.
  void activate(std::vector<GameObject*> roots, int buildIndex, const std::string& path, double buildMs);
  using TimePoint = std::chrono::steady_clock::time_point;
  void loadNow(int buildIndex, TimePoint requested);

  /// The load whose first frame has not run yet.
  struct LoadTiming {
    int buildIndex = -1;
    TimePoint since;          // the request, or the activation of a background load
    double beforeMs = 0.0;    // time spent before `since` (a background load's build)
    bool waiting = false;
  };

  Engine& engine_;
  int activeIndex_ = -1;
  std::string activeName_;
  int pending_ = -1;
  TimePoint pendingSince_;
  LoadTiming timing_;
  std::string lastError_;
  std::vector<std::shared_ptr<AsyncLoad>> async_;
};

}  // namespace engine
