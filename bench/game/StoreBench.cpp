// One-key writes to the player's store as gameplay makes them in a frame (a kill counter, the
// cash), timed one by one on the real SQLite file: p50, p99 and the worst (goal: p99 at most
// 200 us).
#include "BenchGame.h"

namespace {
constexpr const char* kUsage =
    "usage: store_bench\n"
    "  20000 one-key writes to the SQLite store, timed one by one: p50, p99, worst.\n";
}  // namespace

int main(int argc, char** argv) {
  bench::checkArgs(argc, argv, 0, kUsage);
  bench::ScratchDir data;
  engine::SqlitePrefStore store(data.path, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  const char* keys[] = {"totalKill", "BodyShot", "HeadShot", "Cash"};
  std::vector<double> us;
  constexpr int kWrites = 20000;
  us.reserve(kWrites);
  for (int i = 0; i < kWrites; ++i) {
    const auto t0 = bench::Clock::now();
    store.setInt(keys[i % 4], i);
    us.push_back(bench::msBetween(t0, bench::Clock::now()) * 1000.0);
  }
  std::printf("store write of one key, %d writes: p50 %.1f us, p99 %.1f us, p99.9 %.1f us, worst %.1f us "
              "(goal: p99 <= 200 us)\n",
              kWrites, bench::quantile(us, 0.5), bench::quantile(us, 0.99), bench::quantile(us, 0.999),
              bench::quantile(us, 1.0));
  return 0;
}
