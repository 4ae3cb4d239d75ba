#pragma once
#include <cstddef>
#include <deque>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"

namespace engine {
class Engine;
}

class ImpactDecal;

/// Keeps the impact marks of a scene to a fixed number: when a new mark would exceed it, the
/// oldest one starts its fade at once. Marks enrol when they appear; the list empties with
/// the scene.
class DecalBudget : public engine::EngineModule {
 public:
  static constexpr size_t kMaxMarks = 48;

  explicit DecalBudget(engine::Engine&) {}
  void enrol(ImpactDecal* mark);
  /// Marks enrolled and still showing.
  size_t liveCount();
  void sceneUnloading() override { marks_.clear(); }

 private:
  void dropGone();

  std::deque<engine::Ref<ImpactDecal>> marks_;
};
