#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL_events.h>

#include "platform/input/InputModule.h"

namespace engine {

/// A play-through's input, frame by frame: the device events, script actions and script keys the
/// input module took in at the start of each frame. Recording writes them as they come; replaying
/// puts the recorded ones in their place, so whatever worked the controls (a person, an input
/// script, the autoplay) the replay sees the same input on the same frames. With the run's flags,
/// its measured frame times and the frame it ended at, the file alone replays the run.
///
/// The file is text, one item per line. It starts with "gunfront-input 2" and the run's flags,
/// "run <flag> [<value>]"; then "<frame> <what> ...": "E <hex bytes>" a device event,
/// "A <kind> <value> <phase> <id> <x> <y> <control>" a script action (floats in hex, exact),
/// "K <scancode>" a script key, "T <seconds>" the frame's measured time (hex); and last
/// "end <frames>" once the run is over. Version 1 files (no flags, times or end) still replay.
class InputRecording {
 public:
  using ScriptAction = InputModule::ScriptAction;
  /// The flags of the run that change the game, as on the command line ("--seed", "5"); a
  /// switch has an empty value.
  using RunFlags = std::vector<std::pair<std::string, std::string>>;

  static std::unique_ptr<InputRecording> record(const std::string& file, const RunFlags& run, std::string& error);
  static std::unique_ptr<InputRecording> replay(const std::string& file, std::string& error);
  /// A recording ends with the frame count the run reached.
  ~InputRecording();

  bool replaying() const { return out_ == nullptr; }
  /// Replaying: the recorded run's flags (none in a version 1 file).
  const RunFlags& run() const { return run_; }
  /// Replaying: the frame count the recorded run ended at, if it ended normally.
  std::optional<int64_t> endFrame() const { return endFrame_; }
  /// Recording: keeps the measured time of `frame`.
  void writeFrameTime(int64_t frame, float seconds);
  /// Replaying: the recorded time of `frame`, or `otherwise` (a fixed-step run records none).
  float frameTime(int64_t frame, float otherwise) const;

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
  bool parseRunLine(const std::string& line);

  std::FILE* out_ = nullptr;
  std::string file_;
  bool writeFailed_ = false;  // said once: a full disk fails every frame alike
  int64_t framesSeen_ = 0;
  std::map<int64_t, Frame> frames_;
  std::map<int64_t, float> frameTimes_;
  RunFlags run_;
  std::optional<int64_t> endFrame_;
};

}  // namespace engine
