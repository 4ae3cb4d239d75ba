/*
 * Forwards each call to whichever engine is current at that moment, so one must exist. Here
 * vibrate only raises a counter, and quit passes a request on to the engine.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace engine::Application {

const std::string& productName() { return Engine::current().application().productName; }
const std::string& identifier() { return Engine::current().application().identifier; }
const std::filesystem::path& dataDir() { return Engine::current().application().dataDir; }
bool internetReachable() { return Engine::current().application().internetReachable; }
void vibrate() { ++Engine::current().application().vibrations; }
void quit() { Engine::current().requestQuit(); }

}  // namespace engine::Application
