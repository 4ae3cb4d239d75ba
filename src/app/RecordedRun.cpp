/*
 * Turns a run's options into pairs of flag and text and back, through one table that gives each
 * flag a reader and a writer. flagsOf walks the table over a copy of the options with the date and
 * seed filled in. adopt goes the other way: it writes the recorded pairs into a fresh Options,
 * then walks the table to compare that with the command line and fill in what was left out.
 * Nothing is kept between calls.
 */
#include "app/RecordedRun.h"

#include <charconv>
#include <optional>

#include "platform/core/NumberText.h"
#include "platform/core/WallClock.h"

namespace gunfront::RecordedRun {

namespace {

/// One flag: its recorded text in `options` (nothing when not set), and how to set it from text.
/// A flag that only reports (the state hash) may be given differently at the replay.
struct FlagRule {
  const char* flag;
  std::optional<std::string> (*read)(const Options&);
  bool (*write)(Options&, const std::string&);
  bool reportOnly = false;
};

using engine::numberText;

// Refuses text that does not parse and numbers below `lowest`; the test written as !(value >=
// lowest) turns away NaN too. `out` is assigned only on success.
template <class Number>
bool parseNumber(const std::string& text, Number& out, Number lowest) {
  Number value{};
  if (!engine::parseNumberText(text, value) || !(value >= lowest)) return false;
  out = value;
  return true;
}

std::optional<std::string> textOrNothing(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Empty text means on and nothing means off, so callers must test for a value, not for text.
std::optional<std::string> switchOrNothing(bool on) { return on ? std::optional<std::string>("") : std::nullopt; }

// What read gives, write must take back, since adopt passes values through both. Table order is
// the order of the recorded flags and decides which mismatch is reported first. A switch's writer
// refuses any text, and --next-levels 0 reads as not set.
const FlagRule kRules[] = {
    {"--seed", [](const Options& o) { return o.seed ? std::optional(numberText(*o.seed)) : std::nullopt; },
     [](Options& o, const std::string& t) { return parseNumber(t, o.seed.emplace(), 0u); }},
    {"--headless", [](const Options& o) { return switchOrNothing(o.headless); },
     [](Options& o, const std::string& t) { return t.empty() && (o.headless = true); }},
    {"--mode", [](const Options& o) { return textOrNothing(o.mode); },
     [](Options& o, const std::string& t) { return !(o.mode = t).empty(); }},
    {"--map", [](const Options& o) { return textOrNothing(o.map); },
     [](Options& o, const std::string& t) { return !(o.map = t).empty(); }},
    {"--level", [](const Options& o) { return o.level ? std::optional(numberText(*o.level)) : std::nullopt; },
     [](Options& o, const std::string& t) { return parseNumber(t, o.level.emplace(), 1); }},
    {"--scene-file", [](const Options& o) { return textOrNothing(o.sceneFile); },
     [](Options& o, const std::string& t) { return !(o.sceneFile = t).empty(); }},
    {"--touch", [](const Options& o) { return switchOrNothing(o.touch); },
     [](Options& o, const std::string& t) { return t.empty() && (o.touch = true); }},
    {"--wall-clock", [](const Options& o) { return textOrNothing(o.wallClock); },
     [](Options& o, const std::string& t) { return engine::parseWallTime(o.wallClock = t, 0).has_value(); }},
    {"--exit-on-result", [](const Options& o) { return switchOrNothing(o.exitOnResult); },
     [](Options& o, const std::string& t) { return t.empty() && (o.exitOnResult = true); }},
    {"--max-seconds",
     [](const Options& o) { return o.maxSeconds ? std::optional(numberText(*o.maxSeconds)) : std::nullopt; },
     [](Options& o, const std::string& t) { return parseNumber(t, o.maxSeconds.emplace(), 1e-6f); }},
    {"--next-levels",
     [](const Options& o) { return o.nextLevels > 0 ? std::optional(numberText(o.nextLevels)) : std::nullopt; },
     [](Options& o, const std::string& t) { return parseNumber(t, o.nextLevels, 0); }},
    {"--state-hash",
     [](const Options& o) { return o.stateHash ? std::optional(numberText(*o.stateHash)) : std::nullopt; },
     [](Options& o, const std::string& t) { return parseNumber(t, o.stateHash.emplace(), 0); }, true},
};

const FlagRule* ruleFor(const std::string& flag) {
  for (const FlagRule& rule : kRules)
    if (flag == rule.flag) return &rule;
  return nullptr;
}

std::string shown(const std::string& flag, const std::optional<std::string>& value) {
  if (!value) return "without " + flag;
  return "with " + flag + (value->empty() ? "" : " " + *value);
}

}  // namespace

Flags flagsOf(const Options& options, const std::string& now) {
  Options run = options;
  if (run.wallClock.empty()) run.wallClock = now;  // the replay reads the date the run began on
  // Recorded even when nobody chose it, so a replay started without --seed still gets 1.
  if (!run.seed) run.seed = 1;
  Flags flags;
  for (const FlagRule& rule : kRules)
    if (const auto value = rule.read(run)) flags.emplace_back(rule.flag, *value);
  return flags;
}

bool adopt(const Flags& recorded, Options& options, std::string& error) {
  if (recorded.empty()) return true;  // a recording from before the flags were kept
  // Recorded values are tried on a scratch Options, so a bad one is refused before `options`
  // changes.
  Options run;
  for (const auto& [flag, value] : recorded) {
    const FlagRule* rule = ruleFor(flag);
    if (!rule || !rule->write(run, value)) {
      error = "the recording holds '" + flag + (value.empty() ? "" : " " + value) + "', which this game does not take";
      return false;
    }
  }
  for (const FlagRule& rule : kRules) {
    const auto given = rule.read(options);
    const auto wanted = rule.read(run);
    // With 60 given and 30 recorded, --state-hash stays 60; when not given, it takes the 30 below.
    if (given && rule.reportOnly) continue;
    // Both texts come from read, so numbers compare in one spelling. A flag given but absent from
    // the recording is a mismatch too.
    if (given && given != wanted) {
      error = "the recording was made " + shown(rule.flag, wanted) + ", not " + shown(rule.flag, given) +
              "; leave the flag out to replay the run as it was";
      return false;
    }
    if (wanted) rule.write(options, *wanted);
  }
  return true;
}

}  // namespace gunfront::RecordedRun
