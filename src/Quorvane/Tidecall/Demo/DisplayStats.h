#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

namespace Quorvane::Tidecall::Demo {

/// Three running totals shown as "Total Enemies: n", "Deployed Enemies: n", "Alive Enemies: n".
class DisplayStats : public engine::Component {
 public:
  engine::Ref<engine::Text> totalEnemiesText, deployedEnemiesText, AliveEnemiesText;
  int totalEnemies = 0, deployedEnemies = 0, aliveEnemies = 0;

  /// Adds `amount` to the total and shows it.
  void SetTotalEnemies(int amount);
  void SetDeployedEnemies(int amount);
  void SetAliveEnemies(int amount);

  static void reflect(engine::TypeBuilder<DisplayStats>& t);
};

}  // namespace Quorvane::Tidecall::Demo
