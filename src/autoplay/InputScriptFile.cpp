/*
 * Turns script text into a time-sorted list of checked actions, or into one error message.
 * `loadInputScript` reads the file and passes its bytes to `parseInputScript`, which cleans each
 * line and hands it to `parseLine`. The first bad line stops the parse, and each level puts its
 * own context in front of the message: the line number first, then the path.
 */
#include "autoplay/InputScriptFile.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/RegularFile.h"
#include "platform/core/TextBrief.h"
#include "platform/core/NumberText.h"
#include "platform/input/InputBindings.h"

namespace autoplay {

namespace {
// Carriage returns count as blanks, so a file with Windows line ends parses the same. Text that is
// all blanks gives an empty string.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

/// Every control name the devices can work.
const std::set<std::string>& knownControls() {
  // Built once, on first use, from the default bindings. The set drops duplicates, as when two
  // keys work one control, and keeps the names sorted for the error message.
  static const std::set<std::string> names = [] {
    std::set<std::string> out;
    const engine::InputBindings b = engine::InputBindings::defaults();
    for (const auto& k : b.keys) out.insert(k.control.str());
    for (const auto& m : b.mouse) out.insert(m.control.str());
    for (const auto& p : b.padButtons) out.insert(p.control.str());
    for (const auto& a : b.padAxes) out.insert(a.control.str());
    return out;
  }();
  return names;
}

bool parseLine(const std::string& raw, int number, ScriptLine& out, std::string& error) {
  std::istringstream in(raw);
  std::string seconds, verb;
  in >> seconds >> verb;
  std::string rest;
  // Takes the whole remainder rather than one word, so names may hold spaces: "2 tap Play Button"
  // gives the argument "Play Button".
  std::getline(in, rest);
  rest = trim(rest);
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why + " in \"" + engine::textBrief(trim(raw)) + "\"";
    return false;
  };
  float at = 0.0f;
  // The finite check matters for the sort as well: a NaN time would break the ordering that
  // `std::stable_sort` relies on.
  if (!engine::parseNumberText(seconds, at) || !std::isfinite(at) || at < 0.0f)
    return fail("the time \"" + engine::textBrief(seconds) + "\" is not a number of seconds at or after 0");
  out.line = number;
  out.at = at;
  if (verb == "tap") out.kind = ScriptLine::Kind::Tap;
  else if (verb == "hold") out.kind = ScriptLine::Kind::Hold;
  else if (verb == "release") out.kind = ScriptLine::Kind::Release;
  else if (verb == "key") out.kind = ScriptLine::Kind::Key;
  else if (verb == "await") out.kind = ScriptLine::Kind::Await;
  else if (verb == "absent") out.kind = ScriptLine::Kind::Absent;
  else return fail("\"" + engine::textBrief(verb) + "\" is not an action (tap, await, absent, hold, release or key)");
  if (rest.empty()) return fail("the " + verb + " names nothing");
  // Hold, release and key names are checked while parsing, so a misspelling fails before anything
  // is played. Tap, await and absent name UI objects, which are looked up when their line is due.
  if ((out.kind == ScriptLine::Kind::Hold || out.kind == ScriptLine::Kind::Release) && !knownControls().count(rest)) {
    std::string names;
    for (const auto& n : knownControls()) names += (names.empty() ? "" : ", ") + n;
    return fail("\"" + engine::textBrief(rest) + "\" is not a control (" + names + ")");
  }
  if (out.kind == ScriptLine::Kind::Key && SDL_GetScancodeFromName(rest.c_str()) == SDL_SCANCODE_UNKNOWN)
    return fail("\"" + engine::textBrief(rest) + "\" is not a key name (such as Escape, Return, Up, A)");
  out.argument = rest;
  return true;
}
}  // namespace

bool parseInputScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  out.clear();
  // An editor's UTF-8 byte-order mark is not part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // `rfind` with position 0 tests the start of the text alone. Left in place, the mark would stick
  // to the first time and make it unreadable as a number.
  std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    const std::string line = trim(raw);
    // Skipped lines still advance `number`, so errors match what an editor shows.
    if (line.empty() || line[0] == '#') continue;
    ScriptLine parsed;
    // On failure `out` keeps the lines parsed so far, unsorted; callers should go by the return
    // value.
    if (!parseLine(line, number, parsed, error)) return false;
    out.push_back(parsed);
  }
  // Times 5, 2, 5 for A, B, C come out as B, A, C: the stable sort keeps A before C, so actions of
  // one time run as written.
  std::stable_sort(out.begin(), out.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.at < b.at; });
  return true;
}

bool loadInputScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error) {
  const std::string shownPath = engine::textBrief(path, 200);
  engine::FileRead read = engine::readRegularFile(path, engine::FileLimit::kScript);
  if (!read.bytes) {
    error = "input script " + shownPath + " " + read.error;
    return false;
  }
  if (!parseInputScript(*read.bytes, out, error)) {
    error = "input script " + shownPath + " " + error;
    return false;
  }
  return true;
}

}  // namespace autoplay
