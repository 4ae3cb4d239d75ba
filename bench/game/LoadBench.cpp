// Level load per campaign map, from the request to the first playable frame (the scene built
// and woken, its navmesh, the level's soldiers spawned, one frame run): the first load into an
// empty cache folder, then the best of three with the cache filled (goal: at most 120 ms).
#include "BenchGame.h"

namespace {

double loadOnce(const std::filesystem::path& data, const char* map) {
  auto e = bench::makeGame(data);
  std::string error;
  const std::optional<int> scene = LevelSelection::writeDirectStart("Campaign", map, 1, error);
  if (!scene) {
    std::fprintf(stderr, "load_bench: %s\n", error.c_str());
    std::exit(2);
  }
  const auto t0 = bench::Clock::now();
  e->scenes().loadNow(*scene);
  e->step();
  return bench::msBetween(t0, bench::Clock::now());
}

}  // namespace

int main() {
  std::printf("%-12s %12s %12s\n", "map", "empty cache", "warm cache");
  for (const char* map : bench::kCampaignMaps) {
    bench::ScratchDir data;
    const double cold = loadOnce(data.path, map);
    double warm = 1e9;
    for (int i = 0; i < 3; ++i) warm = std::min(warm, loadOnce(data.path, map));
    std::printf("%-12s %10.1fms %10.1fms  (goal <= 120 ms)\n", map, cold, warm);
  }
  return 0;
}
