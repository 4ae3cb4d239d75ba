#pragma once
#include <optional>
#include <string>

namespace gunfront {

/// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<float> seconds;
  unsigned seed = 1;
  std::string dataDir;
  std::string contentDir;
  std::string screenshot;
  std::string mode;
  std::string map;
  std::optional<int> level;
  bool autoplay = false;
  bool exitOnResult = false;
  std::optional<float> maxSeconds;
  int nextLevels = 0;
  bool touch = false;
  bool quiet = false;
  std::string sceneFile;
};

/// Parses argv; on --help or an error prints to stdout/stderr and returns the exit code to use.
std::optional<int> parseCommandLine(int argc, char** argv, Options& out);

}  // namespace gunfront
