#pragma once
#include "platform/core/Component.h"

namespace Skirmark {

class BaseScript;
class TargetScript;

/// Team deathmatch orders for a soldier of either side: while it has nobody in sight it is
/// told where its nearest enemy is (or, knowing of nobody, the other side's spawn area), so
/// that the two sides find each other across the map; an ally that strays from the player
/// regroups on the player first. The fighting itself stays with the soldier's mind.
class TeamOrders : public engine::Component {
 public:
  /// Seconds between orders.
  float orderInterval = 1.5f;
  /// Allies: regroup on the player when farther than this with no enemy in sight (0: never).
  float followDistance = 0.0f;
  /// Where to go when no enemy is known: set by the match to the other side's spawn area.
  engine::Vec3 objective{0.0f};

  static void reflect(engine::TypeBuilder<TeamOrders>& t);
  void awake() override;
  void update() override;

 private:
  /// The player's position while it is alive and worth following.
  bool livingPlayer(engine::Vec3& at) const;
  void giveOrders();

  engine::Ref<BaseScript> mind_;
  engine::Ref<TargetScript> eyes_;
  float nextOrder_ = 0.0f;
};

}  // namespace Skirmark
