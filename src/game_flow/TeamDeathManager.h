#pragma once
#include "platform/core/Component.h"

/// Runs the team deathmatch; the level run borrows its indicator switches.
class TeamDeathManager : public engine::Component {
 public:
  static engine::Ref<TeamDeathManager> localinstance;
  /// The cached match controller, looked up in the scene on first use.
  static TeamDeathManager* Instance();

  /// Switch the off-screen indicator of every living enemy on or off.
  void EnableIndicator();
  void DisableIndicator();
  /// The player fell; repeated calls are ignored until the respawn restores health.
  void PlayerDead();
  /// A soldier of the player's team (or of the enemy team) fell at `soldier`.
  void PlayerTeamDead(engine::Transform* soldier);
  void EnemyTeamDead(engine::Transform* soldier);

  static void reflect(engine::TypeBuilder<TeamDeathManager>& t);
};
