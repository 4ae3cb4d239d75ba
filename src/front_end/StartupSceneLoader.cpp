/*
 * Starts loading the scene named by `StartupRoute` in the background and holds the load in `load_`
 * while the component lives.
 */
#include "front_end/StartupSceneLoader.h"

#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"

void StartupSceneLoader::reflect(engine::TypeBuilder<StartupSceneLoader>&) {}

void StartupSceneLoader::start() {
  engine::Engine& engine = engine::Engine::current();
  load_ = engine.scenes().loadAsync(engine.module<StartupRoute>().nextScene);
}

GF_REGISTER_COMPONENT(StartupSceneLoader, "StartupSceneLoader");
