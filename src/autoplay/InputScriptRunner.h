#pragma once
#include <string>
#include <vector>

#include "autoplay/InputScriptFile.h"
#include "platform/core/Component.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

namespace autoplay {

/// How far the scripted input has got; the result watcher ends a finished script on the menu.
class InputScriptProgress : public engine::EngineModule {
 public:
  explicit InputScriptProgress(engine::Engine&) {}
  bool finished = false;
};

/// Plays an input script on the unscaled clock, which keeps running while play is paused or an
/// end panel shows: taps press and release a finger at the centre of the
/// one visible UI object of that name, so they reach it through the UI's own hit test as a
/// player's finger would; holds, releases and keys go through the scripted input driver; an
/// await holds the script, and the times after it, until its object is on screen; an absent
/// ends the run with an error when its object is on screen. A tap
/// that finds no such object, or two, ends the run with an error naming the script line.
class InputScriptRunner : public engine::Component {
 public:
  std::string file;
  std::vector<ScriptLine> lines;

  /// Visible objects of that name: active, laid out on a screen-space canvas, centre on screen.
  static std::vector<engine::GameObject*> visibleObjects(const std::string& name);
  /// "Canvas/Panel/Button", for messages.
  static std::string pathOf(const engine::GameObject& object);

  void update() override;

 private:
  /// False when the line could not be carried out (the run is then ending).
  bool perform(const ScriptLine& line);
  void fail(const ScriptLine& line, const std::string& why);

  size_t next_ = 0;
  /// Seconds the script has spent waiting on awaits.
  float held_ = 0.0f;
  bool releasePending_ = false;
  engine::Vec2 tapAt_{0.0f};
  bool failed_ = false;
};

}  // namespace autoplay
