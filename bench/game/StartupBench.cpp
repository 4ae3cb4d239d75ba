// Launch to menu: the engine made, the start-up scene loaded, frames run until the menu's first
// frame has run; the first start into an empty data folder, then the best of three (goal: the
// menu within 500 ms of launch).
#include "BenchGame.h"

namespace {

struct Startup {
  double ms;
  int frames;
};

Startup startOnce(const std::filesystem::path& data) {
  const auto t0 = bench::Clock::now();
  auto e = bench::makeGame(data);
  e->scenes().loadNow(0);
  int frames = 0;
  while (e->scenes().activeIndex() != 1 && frames < 600) {
    e->step();
    ++frames;
  }
  e->step();  // the menu's first frame
  return {bench::msBetween(t0, bench::Clock::now()), frames + 1};
}

}  // namespace

int main() {
  bench::ScratchDir data;
  const Startup cold = startOnce(data.path);
  Startup warm{1e9, 0};
  for (int i = 0; i < 3; ++i) {
    const Startup s = startOnce(data.path);
    if (s.ms < warm.ms) warm = s;
  }
  std::printf("launch to menu: first %.1f ms (%d frames), best of three %.1f ms (%d frames)  (goal <= 500 ms)\n",
              cold.ms, cold.frames, warm.ms, warm.frames);
  return 0;
}
