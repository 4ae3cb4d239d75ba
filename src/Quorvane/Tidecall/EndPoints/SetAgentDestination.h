#pragma once
#include <memory>

#include "Quorvane/Tidecall/EndPoints/EndPoint.h"
#include "platform/core/Component.h"

namespace engine {
class NavMeshAgent;
}

namespace Quorvane::Tidecall::EndPoints {

/// Sends a spawned enemy's navigation agent to a reachable destination of its template.
class SetAgentDestination : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> agent;
  /// The template's shared destination list: unreachable entries are removed for all.
  std::shared_ptr<PointList> localEndPoints;
  bool endPointsCopied = false;

  /// Tries `presetIndex` first (-1: a random one); an unreachable destination is dropped and
  /// another tried. An enemy with no reachable destination left is destroyed.
  void CalculateValidPath(std::shared_ptr<PointList> endPoints, int presetIndex);

  void awake() override;
};

}  // namespace Quorvane::Tidecall::EndPoints
