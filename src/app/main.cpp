#include <cstdio>
#include <exception>

// On Android this turns main into the SDL_main that SDL's activity calls; elsewhere it does nothing.
#include <SDL2/SDL_main.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// A run that stops before its first frame (a bad address, a failed start) tells the page too,
// which would otherwise wait for frames that never come.
int endedEarly(int code) {
  EM_ASM(Module.gunfrontEnded($0), code);
  return code;
}
}  // namespace
#endif

int main(int argc, char** argv) {
  gunfront::Options options;
#ifdef __EMSCRIPTEN__
  if (auto code = gunfront::parseCommandLine(argc, argv, options)) return endedEarly(*code);
  // The browser calls the frames after main has returned, so the game outlives it. An escaping
  // exception would reach the page as a bare number; its message is said instead.
  try {
    return (new gunfront::GameApp(options))->run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gunfront: error: %s\n", e.what());
    return endedEarly(1);
  }
#else
  if (auto code = gunfront::parseCommandLine(argc, argv, options)) return *code;
  return gunfront::GameApp(options).run();
#endif
}
