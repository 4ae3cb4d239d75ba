// What the page's tests read of the running game, by object name: where an object is, where a
// control shows on screen and what a text shows. Read-only; the browser build exports these to the page's script.
#include <emscripten.h>

#include <string>

#include "autoplay/InputScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {
engine::GameObject* findObject(const char* name) {
  engine::Engine* engine = engine::Engine::currentOrNull();
  return engine && name ? engine->world().find(name) : nullptr;
}
}  // namespace

extern "C" {

/// "x y z" of the named object's world position, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* gunfront_probe_position(const char* name) {
  static std::string answer;
  answer.clear();
  if (engine::GameObject* object = findObject(name)) {
    const engine::Vec3 p = object->transform()->position();
    answer = std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
  }
  return answer.c_str();
}

/// "x y", in drawing-buffer pixels from the top left, of the centre of the one visible UI object
/// of that name (the spot an input script's tap would touch), or "" when there is not one.
EMSCRIPTEN_KEEPALIVE const char* gunfront_probe_screen_point(const char* name) {
  static std::string answer;
  answer.clear();
  if (!engine::Engine::currentOrNull() || !name) return answer.c_str();
  const std::vector<engine::GameObject*> found = autoplay::InputScriptRunner::visibleObjects(name);
  if (found.size() != 1) return answer.c_str();
  if (const auto corners = engine::UiModule::current().screenCorners(*found[0])) {
    const engine::Vec2 centre = ((*corners)[0] + (*corners)[2]) * 0.5f;
    answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
  }
  return answer.c_str();
}

/// The text the named object's Text shows, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* gunfront_probe_text(const char* name) {
  static std::string answer;
  answer.clear();
  if (engine::GameObject* object = findObject(name))
    if (auto* text = object->getComponent<engine::Text>()) answer = text->text;
  return answer.c_str();
}
}
