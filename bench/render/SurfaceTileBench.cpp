// Painting the lit shader's surface tiles: the time each kind takes at the shipped size, and
// the whole set, which the first rendered frame pays once.
#include "BenchArgs.h"

#include <chrono>
#include <cstdio>

#include "platform/render/ProceduralTexture.h"

namespace {
constexpr const char* kUsage =
    "usage: surface_tile_bench\n"
    "  Paints every surface tile of the lit shader once: the time of each kind and of the whole set.\n";
}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  using Clock = std::chrono::steady_clock;
  double total = 0.0;
  for (int k = 1; k < engine::kPatternKindCount; ++k) {
    const auto kind = static_cast<engine::PatternKind>(k);
    const auto t0 = Clock::now();
    engine::TextureImage tile = engine::ProceduralTexture::generate(kind);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    total += ms;
    std::printf("%-14s %4dx%-4d %7.2f ms\n", engine::patternKindName(kind), tile.width, tile.height, ms);
  }
  std::printf("all tiles      %7.2f ms\n", total);
  return 0;
}
