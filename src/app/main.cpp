#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  gunfront::Options options;
  if (auto code = gunfront::parseCommandLine(argc, argv, options)) return *code;
  return gunfront::GameApp(options).run();
}
