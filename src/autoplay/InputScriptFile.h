#pragma once
// The text of --input-script: one action a line, in unscaled seconds from the start of the run.
//   <seconds> tap <ui object name>
//   <seconds> await <ui object name>   (holds the script, and every later time, until it shows)
//   <seconds> absent <ui object name>  (ends the run with an error if it is on screen)
//   <seconds> hold <control>
//   <seconds> release <control>
//   <seconds> key <key name>
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace autoplay {

struct ScriptLine {
  enum class Kind { Tap, Hold, Release, Key, Await, Absent };
  int line = 0;
  float at = 0.0f;
  Kind kind = Kind::Tap;
  std::string argument;
};

/// Parses a script; the actions come sorted by time, lines of one time in file order. On a bad
/// line returns false with `error` naming the line ("line 3: ...").
bool parseInputScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
/// Reads and parses a file; `error` names the file and the line.
bool loadInputScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error);

}  // namespace autoplay
