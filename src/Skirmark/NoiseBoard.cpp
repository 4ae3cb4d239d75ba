#include "Skirmark/NoiseBoard.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/RunStatics.h"

namespace Skirmark {

namespace {
// Nobody reacts to a noise older than this.
constexpr float kNoiseLifetime = 1.0f;

uint64_t lastSerial = 0;

std::vector<Noise>& board() {
  static std::vector<Noise> noises;
  return noises;
}

const bool kQuietEachRun = engine::RunStatics::add([] {
  board().clear();
  lastSerial = 0;
});
}  // namespace

float NoiseBoard::rangeOf(NoiseKind kind) {
  switch (kind) {
    case NoiseKind::Gunshot: return 60.0f;
    case NoiseKind::SuppressedShot: return 15.0f;
    case NoiseKind::Explosion: return 90.0f;
    case NoiseKind::Footsteps: return 12.0f;
  }
  return 0.0f;
}

void NoiseBoard::emit(NoiseKind kind, const engine::Vec3& at, bool friendlySide) {
  auto& noises = board();
  const float now = engine::Time::time();
  // Time going back means a new scene or run: nothing of the old one is left to hear.
  if (!noises.empty() && noises.back().time > now) noises.clear();
  std::erase_if(noises, [&](const Noise& n) { return now - n.time > kNoiseLifetime; });
  noises.push_back(Noise{at, rangeOf(kind), kind, friendlySide, now, ++lastSerial});
}

const std::vector<Noise>& NoiseBoard::recent() { return board(); }

void NoiseBoard::clear() { board().clear(); }

}  // namespace Skirmark
