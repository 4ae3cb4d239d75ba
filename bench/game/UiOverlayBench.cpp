// The interface's share of a frame: building the 2D overlay (every canvas, then toasts) of the
// shipped menu and of a level's HUD at 1280 x 720 and at a phone's 2340 x 1080, with its batches
// (texture runs, one draw each) and vertices. Median of 200 builds; goal: under 0.5 ms and a
// few dozen batches, so the overlay stays a small part of the 16 ms frame.
#include "BenchGame.h"

#include "platform/render/DrawList2D.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

namespace {

void measure(engine::Engine& e, const char* what) {
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2340, 1080)}) {
    e.module<engine::RenderModule>().setHeadlessScreenSize(screen);
    engine::DrawList2D list;
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
      list.clear();
      const auto t0 = bench::Clock::now();
      e.module<engine::UiModule>().draw(list, screen);
      ms.push_back(bench::msBetween(t0, bench::Clock::now()));
    }
    std::printf("%-26s %4dx%-4d %8.3f ms %14zu %16zu\n", what, screen.x, screen.y,
                bench::quantile(ms, 0.5), list.commands().size(), list.vertices().size());
  }
}

}  // namespace

namespace {
constexpr const char* kUsage =
    "usage: ui_overlay_bench\n"
    "  Builds the 2D overlay of the menu and of a level's HUD at 1280x720 and 2340x1080: median, batches, vertices.\n";
}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  std::printf("%-26s %9s %11s %14s %16s\n", "screen", "size", "median", "texture runs", "vertices");
  {
    bench::ScratchDir data;
    auto e = bench::makeGame(data.path);
    e->scenes().loadNow(1);
    for (int i = 0; i < 30; ++i) e->step();
    measure(*e, "menu (home and tutorial)");
  }
  for (const char* map : bench::kCampaignMaps) {
    bench::ScratchDir data;
    auto e = bench::makeGame(data.path);
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart("Campaign", map, 1, error);
    if (!scene) {
      std::fprintf(stderr, "ui_overlay_bench: %s\n", error.c_str());
      return 2;
    }
    e->scenes().loadNow(*scene);
    for (int i = 0; i < 30; ++i) e->step();
    measure(*e, (std::string("HUD ") + map).c_str());
  }
  return 0;
}
