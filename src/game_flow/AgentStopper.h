#pragma once
#include "platform/core/Component.h"

/// Holds a sniper target where it spawned: 0.2 s after it starts, its navigation agent stops
/// for good.
class AgentStopper : public engine::Component {
 public:
  float delay = 0.2f;

  /// Stops the agent and tells the soldier to stay put.
  void StopAgent();

  static void reflect(engine::TypeBuilder<AgentStopper>& t);
  void start() override;
};
