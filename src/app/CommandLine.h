#pragma once
#include <optional>
#include <string>

namespace gunfront {

/// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<float> seconds;
  /// Nothing: the default seed, 1.
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string contentDir;
  std::string screenshot;
  std::string mode;
  std::string map;
  std::optional<int> level;
  bool autoplay = false;
  /// --autoplay-skill: novice, average or expert (the built-in player at its best).
  std::string autoplaySkill = "expert";
  bool exitOnResult = false;
  std::optional<float> maxSeconds;
  int nextLevels = 0;
  bool touch = false;
  bool quiet = false;
  /// --window WxH: the window's size in screen coordinates (0 × 0: fit the display).
  int windowWidth = 0;
  int windowHeight = 0;
  bool fullscreen = false;
  std::string inputScript;
  /// The wall clock pinned to this ISO 8601 time (with its offset); empty: the system clock.
  std::string wallClock;
  /// --state-hash N: log a hash of the game state every N frames (0: only at the end).
  std::optional<int> stateHash;
  std::string recordInput;
  std::string replayInput;
  std::string sceneFile;
};

/// Parses argv; on --help or --version prints to stdout and returns 0, on a mistake prints one
/// line to stderr and returns 1; nullopt when the run should go ahead.
std::optional<int> parseCommandLine(int argc, char** argv, Options& out);

}  // namespace gunfront
