// The windowed frame as a player sees it: every map and mode played by the built-in player in a
// hidden 1280x720 window, frames timed from the engine step to a finished GL frame (glFinish,
// so a software rasteriser's work is counted in the frame that made it). Prints the median and
// p95 frame, the median CPU time of the process per frame (all rasteriser threads) and the draw calls of the camera and shadow passes (median over the frames).
// Goal: at most 16 ms median on the machine's software renderer with enemies in view.
// Needs a display: run under Xvfb, e.g. DISPLAY=:1 render_bench [FRAMES] [LEVEL] [MODE|MAP].
#include "BenchArgs.h"

#include <epoxy/gl.h>

#include <ctime>

#include "BenchGame.h"
#include "autoplay/Autoplay.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"

namespace {

struct Case {
  const char* mode;
  const char* map;
};

const Case kCases[] = {{"Campaign", "NukeArea"}, {"Campaign", "OctaneGhost"}, {"Campaign", "CityArea"},
                       {"Sniper", ""},           {"Zombie", ""},              {"MultiPlayer", "Map1"},
                       {"MultiPlayer", "Map2"}};

// CPU time of the whole process (every rasteriser thread included): the frame's work, which the
// machine's other load does not inflate as it does the wall clock.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Figures {
  std::vector<double> frames, cpu;
  std::vector<double> drawCalls, shadowDrawCalls, instances;
};

Figures play(engine::Window& window, const Case& c, int level, int frames) {
  bench::ScratchDir data;
  auto e = bench::makeGame(data.path);
  engine::RenderModule& render = e->module<engine::RenderModule>();
  render.attachWindow(&window);
  autoplay::installAutoplay(*e);
  std::string error;
  const std::optional<int> scene = LevelSelection::writeDirectStart(c.mode, c.map, level, error);
  if (!scene) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    std::exit(2);
  }
  e->module<StartupRoute>().nextScene = *scene;
  e->scenes().loadNow(0);
  Figures f;
  // The load frames and the first seconds (the player walking up) are not the fight.
  int warmUp = 120;
  for (int i = 0; i < frames + warmUp + 600 && static_cast<int>(f.frames.size()) < frames && !e->quitRequested(); ++i) {
    const auto t0 = bench::Clock::now();
    const double cpu0 = processCpuMs();
    e->step();
    glFinish();
    const double ms = bench::msBetween(t0, bench::Clock::now());
    const double cpuMs = processCpuMs() - cpu0;
    render.present();
    if (e->scenes().activeIndex() != *scene || warmUp-- > 0) continue;
    const engine::RenderStats s = render.stats();
    f.frames.push_back(ms);
    f.cpu.push_back(cpuMs);
    f.drawCalls.push_back(s.drawCalls);
    f.shadowDrawCalls.push_back(s.shadowDrawCalls);
    f.instances.push_back(s.instances);
  }
  render.attachWindow(nullptr);
  return f;
}

}  // namespace

namespace {
constexpr const char* kUsage =
    "usage: render_bench [FRAMES] [LEVEL] [MODE|MAP]\n"
    "  Plays every map and mode (or the one named) in a hidden 1280x720 window for FRAMES frames\n"
    "  (default 600) of level LEVEL (default 1). Needs a display, e.g. Xvfb.\n";
}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 3, kUsage);
  const int frames = bench::wholeArg(argc, argv, 1, 600, 1, 1000000, kUsage);
  const int level = bench::wholeArg(argc, argv, 2, 1, 1, 1000, kUsage);
  const std::string only = argc > 3 ? argv[3] : "";  // a mode or map name: that case alone
  engine::WindowDesc desc;
  desc.hidden = true;
  desc.vsync = false;
  desc.resizable = false;
  std::string error;
  auto window = engine::Window::create(desc, &error);
  if (!window) {
    std::fprintf(stderr, "render_bench: %s (run under a display, e.g. Xvfb)\n", error.c_str());
    return 2;
  }
  std::printf("%-12s %-12s %7s %9s %9s %9s %6s %7s %9s\n", "mode", "map", "frames", "median", "p95", "cpu",
              "draws", "shadow", "instances");
  for (const Case& c : kCases) {
    if (!only.empty() && only != c.mode && only != c.map) continue;
    const Figures f = play(*window, c, level, frames);
    std::printf("%-12s %-12s %7zu %7.2fms %7.2fms %7.2fms %6.0f %7.0f %9.0f\n", c.mode, *c.map ? c.map : "-",
                f.frames.size(), bench::quantile(f.frames, 0.5), bench::quantile(f.frames, 0.95),
                bench::quantile(f.cpu, 0.5), bench::quantile(f.drawCalls, 0.5),
                bench::quantile(f.shadowDrawCalls, 0.5), bench::quantile(f.instances, 0.5));
  }
  return 0;
}
