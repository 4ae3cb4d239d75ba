#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>

#include "platform/input/InputModule.h"

namespace engine {

/// A play-through's input, frame by frame: the device events, script actions and script keys the
/// input module took in at the start of each frame. Recording writes them as they come; replaying
/// puts the recorded ones in their place, so whatever worked the controls (a person, an input
/// script, the autoplay) the replay sees the same input on the same frames.
///
/// The file is text, one input per line, "<frame> <what> ...": "E <hex bytes>" a device event,
/// "A <kind> <value> <phase> <id> <x> <y> <control>" a script action (floats in hex, exact),
/// "K <scancode>" a script key; it starts with the line "gunfront-input 1".
class InputRecording {
 public:
  using ScriptAction = InputModule::ScriptAction;

  static std::unique_ptr<InputRecording> record(const std::string& file, std::string& error);
  static std::unique_ptr<InputRecording> replay(const std::string& file, std::string& error);
  ~InputRecording();

  /// Called once per frame before the input is applied: writes it, or replaces it by the recording's.
  void frame(int64_t frame, std::vector<SDL_Event>& events, std::vector<ScriptAction>& actions,
             std::vector<int>& scriptKeys);

 private:
  struct Frame {
    std::vector<SDL_Event> events;
    std::vector<ScriptAction> actions;
    std::vector<int> scriptKeys;
  };
  void write(int64_t frame, const std::vector<SDL_Event>& events, const std::vector<ScriptAction>& actions,
             const std::vector<int>& scriptKeys);
  bool parseLine(const std::string& line);

  std::FILE* out_ = nullptr;
  std::map<int64_t, Frame> frames_;
};

}  // namespace engine
