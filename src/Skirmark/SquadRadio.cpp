#include "Skirmark/SquadRadio.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"

namespace Skirmark {

namespace {
// A call-out nobody picked up by then is stale news.
constexpr float kOnAir = 4.0f;

// What is on the air belongs to one running game and one scene, like the noises.
struct SquadRadioState : engine::EngineModule {
  explicit SquadRadioState(engine::Engine&) {}
  void sceneUnloading() override { calls.clear(); }
  std::vector<SquadRadio::CallOut> calls;
};

std::vector<SquadRadio::CallOut>& air() { return engine::Engine::current().module<SquadRadioState>().calls; }
}  // namespace

const char* senseName(Sense s) {
  switch (s) {
    case Sense::None: return "nothing";
    case Sense::Sight: return "saw";
    case Sense::Hearing: return "heard";
    case Sense::Hit: return "was hit";
    case Sense::CallOut: return "squad call-out";
    case Sense::ComradeDown: return "comrade down";
  }
  return "?";
}

void SquadRadio::post(const SoldierContact& contact, bool friendlySide, const void* from, float delay) {
  auto& calls = air();
  const float now = engine::Time::time();
  // Time going back means a new scene or run.
  std::erase_if(calls, [&](const CallOut& c) { return c.deliverAt > now + 60.0f || now - c.deliverAt > kOnAir; });
  calls.push_back(CallOut{contact, friendlySide, now + delay, from});
}

const std::vector<SquadRadio::CallOut>& SquadRadio::onAir() { return air(); }

void SquadRadio::clear() { air().clear(); }

}  // namespace Skirmark
