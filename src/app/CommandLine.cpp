/*
 * Turns the command line into an Options record with CLI11 and decides whether the run goes ahead.
 * The helpers supply validators that say what was wanted, the window size parser and the one-line
 * error report. parseCommandLine registers the options first, then the ties between them, then
 * parses; last, it checks the chosen mode against the map and level, which needs the filled
 * record. Errors from parsing and from that last check leave through reportMistake, so they look
 * alike.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/WallClock.h"

namespace gunfront {

namespace {
// CLI11's own range checks print the limits of a double; these say what is wanted instead.
template <class Number>
CLI::Validator atLeast(Number floor, const std::string& wanted) {
  // An empty result accepts the text, and a filled one is the error message. The capture by value
  // copies `wanted`, which the constants below need: they outlive the temporary string they are
  // built from.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        Number value{};
        // Written as a negated >= so that NaN, which fails every ordered comparison, is refused
        // too.
        if (!CLI::detail::lexical_cast(text, value) || !(value >= floor)) return "'" + text + "' is not " + wanted;
        return {};
      },
      "");
}
// Whole numbers are written in decimal: CLI11 alone would read "010" as octal 8 and "0x10" as 16.
// A transform, as it hands on the text without its leading zeros.
CLI::Validator decimalAtLeast(long long floor, const std::string& wanted) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // Up to 18 digits always fit a long long, so std::stoll below cannot throw. Signs, blanks
        // and prefixes such as "0x" fail the digit test.
        const bool digits = !text.empty() && text.size() <= 18 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoll(text) < floor) return "'" + text + "' is not " + wanted;
        // "007" becomes "7". For "000" no other digit is found, and the limit of size - 1 leaves
        // the last zero, so the text never becomes empty.
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        return {};
      },
      "");
}
const CLI::Validator kPositiveWhole = decimalAtLeast(1, "a whole number above 0");
const CLI::Validator kNonNegativeWhole = decimalAtLeast(0, "a whole number of 0 or more");
// The floor itself is accepted by atLeast, so a tiny positive one stands in for "above 0": 0 is
// refused and 0.5 passes.
const CLI::Validator kPositive = atLeast<double>(1e-6, "a number above 0");
// An empty folder name is a mistake (a variable that was not set), not a request for the default.
const CLI::Validator kNonEmpty(
    [](std::string& text) { return text.empty() ? std::string("an empty path names no folder") : std::string(); }, "");

/// A flag the chosen mode has no use for is a mistake, not something to ignore.
std::string flagThatCannotApply(const Options& o) {
  // With no mode given, neither list matches and nothing is reported here; the ties set in
  // parseCommandLine already demand --mode for --map and --level.
  const bool noMaps = o.mode == "Sniper" || o.mode == "Zombie" || o.mode == "Training";
  if (!o.map.empty() && noMaps) return "--map: " + o.mode + " has no maps to choose from";
  const bool noLevels = o.mode == "MultiPlayer" || o.mode == "Training";
  if (o.level && noLevels) return "--level: " + o.mode + " has no numbered levels";
  return {};
}

/// "1600x900" into two sizes of at least 320 × 240.
void addWindowSize(CLI::App& app, Options& out) {
  app.add_option_function<std::string>(
         "--window",
         [&out](const std::string& text) {
           int w = 0, h = 0;
           char x = 0, extra = 0;
           // Exactly three conversions must succeed: "1600x900" gives 3, "1600x" gives 2, and
           // "1600x900p" gives 4 because `extra` catches the tail. The sizes are stored only after
           // every test has passed, so a refused text leaves them as they were.
           if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
               w < 320 || h < 240 || w > 16384 || h > 16384)
             throw CLI::ValidationError("--window", "'" + text + "' is not a size like 1280x720 (at least 320x240)");
           out.windowWidth = w;
           out.windowHeight = h;
         },
         "Open the window at this size, e.g. 1600x900 (default: fit the display)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", out.fullscreen, "Start in borderless full screen (F11 or Alt+Enter switches)");
}

/// What a mistake prints: the flag and the problem on one line, and where to look.
int reportMistake(const CLI::ParseError& e) {
  std::string what = e.what();
  // Trailing blanks and line ends are cut so that the hint printed after the message stays on the
  // same line.
  if (const size_t end = what.find_last_not_of(" \n"); end != std::string::npos) what.resize(end + 1);
  std::fprintf(stderr, "gunfront: error: %s (see gunfront --help)\n", what.c_str());
  return 1;
}
}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, Options& out) {
  CLI::App app{"Gunfront: a first-person shooter of campaign, sniper, zombie and team-deathmatch levels."};
  app.set_version_flag("--version", "gunfront " GF_VERSION, "Print the version and exit");
  app.add_flag("--headless", out.headless, "Run without a window at a fixed frame time (1/60 s) and seed");
  // Registered with transform rather than check because the validator edits the text: "010"
  // reaches the number conversion as "10".
  app.add_option("--frames", out.frames, "End the run after N frames")->transform(kPositiveWhole);
  app.add_option("--seconds", out.seconds, "End the run after S seconds of frame time")->check(kPositive);
  app.add_option("--seed", out.seed, "Seed of the random generator (default 1)")->transform(kNonNegativeWhole);
  app.add_option("--data-dir", out.dataDir, "Folder of the player's data (default: $XDG_DATA_HOME/gunfront)")
      ->check(kNonEmpty);
  app.add_option("--content-dir", out.contentDir, "Folder of the game's content (default: the installed content)");
  CLI::Option* screenshot =
      app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame (with --frames) to PATH");
  CLI::Option* mode = app.add_option("--mode", out.mode, "Start a level directly: Campaign, Sniper, Zombie, MultiPlayer or Training")
      ->check(CLI::IsMember({"Campaign", "Sniper", "Zombie", "MultiPlayer", "Training"}));
  CLI::Option* map =
      app.add_option("--map", out.map, "Campaign map: NukeArea, OctaneGhost or CityArea; team deathmatch: Map1 or Map2");
  CLI::Option* level = app.add_option("--level", out.level, "Level number (1-based) for --mode")->transform(kPositiveWhole);
  CLI::Option* autoplay = app.add_flag("--autoplay", out.autoplay, "Let the built-in player drive the game");
  CLI::Option* skill =
      app.add_option("--autoplay-skill", out.autoplaySkill,
                     "With --autoplay, play as a novice, an average or an expert player (default expert)")
          ->check(CLI::IsMember({"novice", "average", "expert"}));
  app.add_flag("--exit-on-result", out.exitOnResult, "Print the level result and exit when it shows");
  app.add_option("--max-seconds", out.maxSeconds, "End the run after S seconds of the unscaled clock, which runs on at end panels")
      ->check(kPositive);
  CLI::Option* nextLevels = app.add_option("--next-levels", out.nextLevels,
                                           "With --autoplay, tap Next after a win this many times and play on (a last level ends the chain)")
                                ->transform(kNonNegativeWhole);
  app.add_flag("--touch", out.touch, "Show the touch controls and let the mouse act as a finger");
  app.add_flag("--quiet", out.quiet, "Silence the developer log");
  app.add_option("--scene-file", out.sceneFile, "Load this scene file (under the content folder) instead of the start-up scene");
  app.add_option("--input-script", out.inputScript,
                 "Play scripted input from FILE: '<seconds> tap <ui object>|hold <control>|release <control>|"
                 "key <key name>' per line");
  app.add_option("--wall-clock", out.wallClock,
                 "Pin the date and time the game reads, e.g. 2026-12-24T10:00:00+01:00 (rewards, tests)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The time is only tested here; the option keeps the text as it was typed.
            return engine::parseWallTime(text, 0) ? std::string() : "not an ISO 8601 time with an offset";
          },
          "TIME"));
  app.add_option("--state-hash", out.stateHash,
                 "Log a hash of the game state (positions, counters) every N frames and at the end (0: at the end only)")
      ->transform(kNonNegativeWhole);
  CLI::Option* record = app.add_option("--record-input", out.recordInput,
                 "Write every input of the run (a player's, an input script's or the autoplay's) to FILE");
  CLI::Option* replay = app.add_option("--replay-input", out.replayInput,
                                       "Replay the run recorded in FILE by --record-input (its seed, level and flags come from FILE)");
  addWindowSize(app, out);

  // A needed option must be on the same command line, so --map without --mode ends as a mistake.
  map->needs(mode);
  // A replay recorded again would lose what it replays: its input is not fed to the recorder.
  replay->excludes(autoplay)->excludes(app.get_option("--input-script"))->excludes(record);
  nextLevels->needs(autoplay);
  skill->needs(autoplay);
  level->needs(mode);
  // Options are looked up by name, which throws for a name not yet registered, so these lookups
  // have to follow the add_option calls.
  CLI::Option* frames = app.get_option("--frames");
  CLI::Option* headless = app.get_option("--headless");
  // A picture needs a last frame, which --frames fixes, and a window to draw it, which --headless
  // does not open.
  screenshot->needs(frames)->excludes(headless);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return reportMistake(e);
  }
  // Runs on the filled record, so `out` has already been changed even when this returns 1. For
  // example, "--mode Sniper --map Map1" parses well and is refused here.
  if (const std::string mistake = flagThatCannotApply(out); !mistake.empty())
    return reportMistake(CLI::ValidationError(mistake));
  return std::nullopt;
}

}  // namespace gunfront
