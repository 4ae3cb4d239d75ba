#include "Skirmark/NoiseBoard.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"

namespace Skirmark {

namespace {
// Nobody reacts to a noise older than this.
constexpr float kNoiseLifetime = 1.0f;

// The board belongs to one running game and one scene: a noise of the last scene or of an
// earlier engine in the same process must never reach a soldier of this one.
struct NoiseBoardState : engine::EngineModule {
  explicit NoiseBoardState(engine::Engine&) {}
  void sceneUnloading() override { noises.clear(); }
  std::vector<Noise> noises;
  uint64_t lastSerial = 0;
};

NoiseBoardState& state() { return engine::Engine::current().module<NoiseBoardState>(); }
std::vector<Noise>& board() { return state().noises; }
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
  noises.push_back(Noise{at, rangeOf(kind), kind, friendlySide, now, ++state().lastSerial});
}

const std::vector<Noise>& NoiseBoard::recent() { return board(); }

void NoiseBoard::clear() { board().clear(); }

}  // namespace Skirmark
