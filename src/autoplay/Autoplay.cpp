/*
 * Puts the autoplay's components on named objects that outlive scene loads and hands them their
 * settings. The result watcher and the input script also have the engine module they go with
 * requested at install, and runExitCode later reads the outcome from the watcher's one.
 */
#include "autoplay/Autoplay.h"

#include "autoplay/AutoplayPlayer.h"
#include "autoplay/InputScriptRunner.h"
#include "autoplay/ResultWatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace autoplay {

namespace {
engine::GameObject* persistentObject(engine::Engine& engine, const char* name) {
  engine::GameObject* go = engine.world().create(name);
  engine.world().dontDestroyOnLoad(go);
  return go;
}
}  // namespace

void installAutoplay(engine::Engine& engine, const SkillProfile& skill) {
  // The hand is seeded from the engine's own seed, which ties it to the run's seed.
  persistentObject(engine, "Autoplay")->addComponent<AutoplayPlayer>()->setSkill(skill, engine.config().seed);
}

void installResultWatcher(engine::Engine& engine, bool exitOnResult, std::optional<float> maxSeconds,
                          int nextLevels) {
  auto* watcher = persistentObject(engine, "ResultWatcher")->addComponent<ResultWatcher>();
  watcher->exitOnResult = exitOnResult;
  watcher->maxSeconds = maxSeconds;
  watcher->nextLevels = nextLevels;
  engine.module<RunOutcome>();
}

void installInputScript(engine::Engine& engine, const std::string& file, std::vector<ScriptLine> lines) {
  auto* runner = persistentObject(engine, "InputScript")->addComponent<InputScriptRunner>();
  runner->file = file;
  runner->lines = std::move(lines);
  engine.module<InputScriptProgress>();
}

// Without an outcome module, as when no watcher was installed, the run counts as 0.
int runExitCode(engine::Engine& engine) {
  const RunOutcome* outcome = engine.findModule<RunOutcome>();
  return outcome ? outcome->exitCode : 0;
}

}  // namespace autoplay
