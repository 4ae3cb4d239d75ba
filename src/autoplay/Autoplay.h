#pragma once
// What the app switches on with --autoplay, --exit-on-result and --max-seconds.
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplaySkill.h"
#include "autoplay/InputScriptFile.h"

namespace engine {
class Engine;
}

namespace autoplay {

/// Adds the built-in player to `engine` with the hand of `skill`; it lives across scene loads.
void installAutoplay(engine::Engine& engine, const SkillProfile& skill = {});
/// Adds the result watcher: with `exitOnResult` it prints the level result and quits when an
/// end panel shows; with `maxSeconds` a run without a result ends after that much game time.
/// With `nextLevels` it taps "Next" after that many wins and goes on watching.
void installResultWatcher(engine::Engine& engine, bool exitOnResult, std::optional<float> maxSeconds,
                          int nextLevels = 0);
/// Adds the player of an input script (parsed already); it lives across scene loads.
void installInputScript(engine::Engine& engine, const std::string& file, std::vector<ScriptLine> lines);
/// The exit code the watched run asks for (0, or 3 when it ran out of time without a result).
int runExitCode(engine::Engine& engine);

}  // namespace autoplay
