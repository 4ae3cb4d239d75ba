// Windowed frames of campaign level 1 on each map at 1280x720, played by the built-in player:
// the median and 90th-percentile frame (step, draw and a finished GL pipeline) and the draw
// calls. Needs a display (Xvfb will do); the machine is shared, so compare runs side by side.
//   map_frame_bench [FRAMES]
#include <epoxy/gl.h>

#include "../game/BenchGame.h"
#include "autoplay/Autoplay.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  for (const char* map : {"NukeArea", "OctaneGhost", "CityArea"}) {
    bench::ScratchDir data;
    auto e = bench::makeGame(data.path);
    engine::WindowDesc desc;
    desc.width = 1280;
    desc.height = 720;
    desc.resizable = false;
    desc.vsync = false;
    std::string error;
    auto window = engine::Window::create(desc, &error);
    if (!window) {
      std::fprintf(stderr, "map_frame_bench: %s\n", error.c_str());
      return 2;
    }
    engine::RenderModule& render = e->module<engine::RenderModule>();
    render.attachWindow(window.get());
    autoplay::installAutoplay(*e);
    const std::optional<int> scene = LevelSelection::writeDirectStart("Campaign", map, 1, error);
    if (!scene) {
      std::fprintf(stderr, "map_frame_bench: %s\n", error.c_str());
      return 2;
    }
    e->module<StartupRoute>().nextScene = *scene;
    e->scenes().loadNow(0);
    std::vector<double> ms;
    int warmup = 30;
    for (int i = 0; i < frames * 4 && static_cast<int>(ms.size()) < frames && !e->quitRequested(); ++i) {
      const auto t0 = bench::Clock::now();
      e->step();
      glFinish();
      render.present();
      const double frame = bench::msBetween(t0, bench::Clock::now());
      if (e->scenes().activeIndex() != *scene || warmup-- > 0) continue;
      ms.push_back(frame);
    }
    std::printf("%-12s median %6.2f ms  p90 %6.2f ms  %d draw calls (+%d shadow)  %zu frames\n", map,
                bench::quantile(ms, 0.5), bench::quantile(ms, 0.9), render.stats().drawCalls,
                render.stats().shadowDrawCalls, ms.size());
    render.attachWindow(nullptr);
  }
  return 0;
}
