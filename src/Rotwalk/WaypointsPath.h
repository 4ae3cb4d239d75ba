#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Rotwalk {

/// A patrol path: its points become "Destination" triggers a patrolling zombie stops at.
class WaypointsPath : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> waypoints;

  void awake() override;

  static void reflect(engine::TypeBuilder<WaypointsPath>& t) { t.field("waypoints", &WaypointsPath::waypoints); }
};

}  // namespace Rotwalk
