#include <cstdio>

// On Android this turns main into the SDL_main that SDL's activity calls; elsewhere it does nothing.
#include <SDL2/SDL_main.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  gunfront::Options options;
  if (auto code = gunfront::parseCommandLine(argc, argv, options)) return *code;
  return gunfront::GameApp(options).run();
}
