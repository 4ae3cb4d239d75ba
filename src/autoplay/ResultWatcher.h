#pragma once
#include "platform/core/Math.h"
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EngineModule.h"

class GameManager;

namespace autoplay {

/// How a watched run ended: the process exit code the app returns and the printed line.
class RunOutcome : public engine::EngineModule {
 public:
  explicit RunOutcome(engine::Engine&) {}
  /// 0 for a run with a result (or none asked for), 3 when the time limit ended it first.
  int exitCode = 0;
  /// The result line printed, empty until one is.
  std::string line;
};

/// Watches the level run: prints one result line when the victory or defeat panel shows and
/// ends the program, or ends the run after a limit of unscaled time (which runs on at the end
/// panels, so a run without --exit-on-result also ends after a win). A run whose
/// input script has finished on the menu ends with "result: none" and exit code 0.
class ResultWatcher : public engine::Component {
 public:
  bool exitOnResult = false;
  std::optional<float> maxSeconds;
  /// Wins after which the watcher taps the victory panel's "Next" button, as a player would,
  /// and watches the next level instead of ending the run; a win with no next level ends it.
  int nextLevels = 0;

  /// "result: <what> mode=<Mode> map=<Map> level=<N>" for the stored selection and `level`.
  static std::string resultLine(const std::string& what, int level);

  void update() override;

 private:
  /// "victory", "defeat" or empty, on the frame an end panel comes up.
  std::string panelResult(GameManager* run);
  void finish(const std::string& what, int level, int exitCode);
  /// True once an input script has run out while the menu shows (not its loading bar).
  bool scriptEndedOnMenu();
  /// Presses and releases a finger on the active "Next" button over two frames.
  void tapNext();

  engine::Ref<GameManager> watched_;
  bool shownBefore_[2] = {true, true};
  std::string seen_;
  int seenLevel_ = 0;
  bool done_ = false;
  int tapStage_ = 0;
  engine::Vec2 tapAt_{0.0f};
};

}  // namespace autoplay
