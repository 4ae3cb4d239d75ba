/*
 * Plays the parsed lines in order, carrying out those whose time has come in each `update`.
 * `next_` marks the line to do next, and `held_` shifts the script's clock back by the time spent
 * in awaits. A tap spreads over two frames through `releasePending_`, which blocks later lines
 * until the finger is up. An error sets the exit code and asks the engine to quit; running out of
 * lines sets the progress flag that the result watcher reads.
 */
#include "autoplay/InputScriptRunner.h"

#include <cstdio>

#include "autoplay/ResultWatcher.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace autoplay {

namespace {
constexpr int kScriptFinger = 7;  // apart from the fingers the autoplay and the watcher use

std::string secondsText(float t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(t));
  return text;
}
}  // namespace

// Walks up the parents, putting each name in front, so two objects of one name can be told apart
// in the error.
std::string InputScriptRunner::pathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* p = object.transform()->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
  return path;
}

std::vector<engine::GameObject*> InputScriptRunner::visibleObjects(const std::string& name) {
  std::vector<engine::GameObject*> out;
  engine::UiModule& ui = engine::UiModule::current();
  const engine::Vec2 screen = ui.screenSize();
  for (engine::RectTransform* rect : engine::findObjectsOfType<engine::RectTransform>()) {
    engine::GameObject* object = rect->gameObject();
    if (object->name() != name || !object->activeInHierarchy()) continue;
    const auto corners = ui.screenCorners(*object);
    if (!corners) continue;
    // Corners 0 and 2 lie opposite each other, so their mean is the centre, the same point a tap
    // presses.
    const engine::Vec2 centre = ((*corners)[0] + (*corners)[2]) * 0.5f;
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) continue;
    out.push_back(object);
  }
  return out;
}

// `failed_` makes later updates return at once, so a script reports one error and does nothing
// more.
void InputScriptRunner::fail(const ScriptLine& line, const std::string& why) {
  failed_ = true;
  std::fprintf(stderr, "gunfront: error: input script %s line %d: %s\n", file.c_str(), line.line, why.c_str());
  engine::Engine& engine = engine::Engine::current();
  engine.module<RunOutcome>().exitCode = 1;
  engine.requestQuit();
}

bool InputScriptRunner::perform(const ScriptLine& line) {
  switch (line.kind) {
    case ScriptLine::Kind::Tap: {
      const std::vector<engine::GameObject*> found = visibleObjects(line.argument);
      if (found.empty()) {
        fail(line, "no object named \"" + line.argument + "\" is on screen at " + secondsText(engine::Time::unscaledTime()));
        return false;
      }
      if (found.size() > 1) {
        std::string paths;
        for (const engine::GameObject* o : found) paths += (paths.empty() ? "" : " and ") + pathOf(*o);
        fail(line, "\"" + line.argument + "\" names more than one visible object: " + paths);
        return false;
      }
      // Read without a check because `visibleObjects` has just found corners for this object. The
      // point is kept in `tapAt_` so the release lands where the press did, even if the object
      // moves meanwhile.
      const auto corners = engine::UiModule::current().screenCorners(*found[0]);
      tapAt_ = ((*corners)[0] + (*corners)[2]) * 0.5f;
      engine::InputScript::touchDown(kScriptFinger, tapAt_);
      releasePending_ = true;
      return true;
    }
    case ScriptLine::Kind::Hold: engine::InputScript::hold(line.argument); return true;
    case ScriptLine::Kind::Release: engine::InputScript::release(line.argument); return true;
    case ScriptLine::Kind::Key: engine::InputModule::current().scriptKey(line.argument); return true;
    case ScriptLine::Kind::Await: return true;
    case ScriptLine::Kind::Absent:
      if (visibleObjects(line.argument).empty()) return true;
      fail(line, "\"" + line.argument + "\" is on screen at " + secondsText(engine::Time::unscaledTime()));
      return false;
  }
  return true;
}

void InputScriptRunner::update() {
  if (failed_) return;
  if (releasePending_) {
    // A tap is a press in one frame and a release in the next; the next action waits for it.
    engine::InputScript::touchUp(kScriptFinger, tapAt_);
    releasePending_ = false;
    return;
  }
  // Unscaled, so that a script goes on at an end panel or the pause, where game time stands.
  const float now = engine::Time::unscaledTime() - held_;
  // The small margin lets a line due this frame run despite float rounding in the clock.
  while (next_ < lines.size() && lines[next_].at <= now + 1e-4f) {
    const ScriptLine& line = lines[next_];
    if (line.kind == ScriptLine::Kind::Await && visibleObjects(line.argument).empty()) {
      // Adding the frame's time keeps `now` still while waiting. If an await at 2.0 lasts 3 s, a
      // line at 2.5 runs at about 5.5 on the unscaled clock.
      held_ += engine::Time::unscaledDeltaTime();
      return;
    }
    // Advanced before the action, so a line is performed once.
    ++next_;
    if (!perform(line)) return;
    if (releasePending_) return;
  }
  // Not reached while a release is pending, so a closing tap is complete before the script counts
  // as finished. An empty script finishes on its first update.
  if (next_ >= lines.size()) engine::Engine::current().module<InputScriptProgress>().finished = true;
}

}  // namespace autoplay
