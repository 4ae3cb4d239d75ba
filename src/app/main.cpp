#include <cstdio>
#include <exception>

// On Android this turns main into the SDL_main that SDL's activity calls; elsewhere it does nothing.
#include <SDL2/SDL_main.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  gunfront::Options options;
  if (auto code = gunfront::parseCommandLine(argc, argv, options)) return *code;
#ifdef __EMSCRIPTEN__
  // The browser calls the frames after main has returned, so the game outlives it. An escaping
  // exception would reach the page as a bare number; its message is said instead.
  try {
    return (new gunfront::GameApp(options))->run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gunfront: error: %s\n", e.what());
    return 1;
  }
#else
  return gunfront::GameApp(options).run();
#endif
}
