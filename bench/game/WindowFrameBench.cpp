// The windowed frame as a player sees it: a campaign level played by the built-in player in a
// 1280x720 window on the machine's GL (Mesa's software renderer under Xvfb here), every frame
// drawn and presented. Per map: the median and p90 frame (simulation, drawing and the wait for
// the GL to finish), the median draw calls and the most billboards (particles and sprites) in
// one frame. Goal: a median of at most 16 ms. Needs a display (DISPLAY, e.g. Xvfb :N).
//   window_frame_bench [LEVEL] [FRAMES]
#include <epoxy/gl.h>

#include "BenchGame.h"

#include "autoplay/Autoplay.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"

namespace {

struct Figures {
  std::vector<double> frames;
  std::vector<double> drawCalls;
  size_t mostBillboards = 0;
};

Figures play(engine::Window& window, const char* map, int level, int frameCount) {
  bench::ScratchDir data;
  auto e = bench::makeGame(data.path);
  auto& render = e->module<engine::RenderModule>();
  render.attachWindow(&window);
  autoplay::installAutoplay(*e);
  std::string error;
  const std::optional<int> scene = LevelSelection::writeDirectStart("Campaign", map, level, error);
  if (!scene) {
    std::fprintf(stderr, "window_frame_bench: %s\n", error.c_str());
    std::exit(2);
  }
  e->module<StartupRoute>().nextScene = *scene;
  e->scenes().loadNow(0);
  Figures f;
  // The start-up route and the level's first frames are the load; play starts after them.
  int warmUp = 30;
  engine::FrameDesc frame;
  for (int i = 0; i < frameCount + warmUp && !e->quitRequested(); ++i) {
    const auto t0 = bench::Clock::now();
    e->step();
    glFinish();
    const double ms = bench::msBetween(t0, bench::Clock::now());
    render.present();
    if (e->scenes().activeIndex() != *scene || warmUp-- > 0) continue;
    f.frames.push_back(ms);
    f.drawCalls.push_back(render.stats().drawCalls);
    render.buildFrame(frame);
    f.mostBillboards = std::max(f.mostBillboards, frame.billboards.size());
  }
  render.attachWindow(nullptr);
  e->shutdown();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 3;
  const int frameCount = argc > 2 ? std::atoi(argv[2]) : 900;
  engine::WindowDesc desc;
  desc.title = "window_frame_bench";
  desc.vsync = false;
  desc.resizable = false;
  std::string error;
  auto window = engine::Window::create(desc, &error);
  if (!window) {
    std::fprintf(stderr, "window_frame_bench: %s\n", error.c_str());
    return 2;
  }
  std::printf("campaign level %d, %d frames, 1280x720 window\n", level, frameCount);
  std::printf("%-12s %9s %9s %11s %11s\n", "map", "median", "p90", "draw calls", "billboards");
  for (const char* map : bench::kCampaignMaps) {
    const Figures f = play(*window, map, level, frameCount);
    std::printf("%-12s %6.2f ms %6.2f ms %11.0f %11zu\n", map, bench::quantile(f.frames, 0.5),
                bench::quantile(f.frames, 0.9), bench::quantile(f.drawCalls, 0.5), f.mostBillboards);
  }
  return 0;
}
