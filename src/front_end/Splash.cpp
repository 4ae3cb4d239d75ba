#include "front_end/Splash.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void Splash::reflect(engine::TypeBuilder<Splash>&) {}

// Warnings and errors stay: on a desktop they are the player's only word of a damaged file.
// Runs that are watched (headless, autoplay, scripted) keep the whole log.
void Splash::awake() {
  engine::Engine& e = engine::Engine::current();
  if (!e.application().keepDeveloperLog) e.log().setInfoEnabled(false);
}

GF_REGISTER_COMPONENT(Splash, "Splash");
