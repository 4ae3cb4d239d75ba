#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

enum class EnemyTypes { A = 0, B = 1 };
GF_ENUM_NAMES(EnemyTypes, {EnemyTypes::A, "A"}, {EnemyTypes::B, "B"});

/// One sniper level: the perch, the grenades and the targets it spawns.
struct Enemies {
  /// The player's start on the perch; its yaw is the start heading.
  engine::Ref<engine::Transform> playerSpwanPosition;
  /// Start heading in degrees; the spawn point's yaw is what the game uses.
  float playerRotationAngle = 0.0f;
  /// Targets active at the start (the first ones of the list).
  int enemiesWave = 0;
  int grenades = 0;
  /// One entry per target; its length is the level's enemy count.
  std::vector<EnemyTypes> enemiesType;
  /// Spawn point of target i.
  std::vector<engine::Ref<engine::Transform>> enemiesPosition;
  /// The targets of this run still alive, in spawn order.
  std::vector<engine::Ref<engine::GameObject>> totalEnemies;

  /// Checked as the level table loads: targets to shoot, each with a place, and no more of
  /// them active at the start than the level has.
  std::string contentProblem() const {
    const std::string count = std::to_string(enemiesType.size());
    if (enemiesType.empty()) return "the sniper level lists no targets in 'enemiesType'";
    if (enemiesPosition.size() < enemiesType.size())
      return "the sniper level has " + count + " targets but " + std::to_string(enemiesPosition.size()) +
             " places in 'enemiesPosition'";
    if (static_cast<size_t>(enemiesWave) > enemiesType.size())
      return "field 'enemiesWave': " + std::to_string(enemiesWave) + " targets at the start, but the level has " + count;
    return {};
  }

  static void reflect(engine::RecordBuilder<Enemies>& r) {
    r.field("playerSpwanPosition", &Enemies::playerSpwanPosition)
        .field("playerRotationAngle", &Enemies::playerRotationAngle)
        .field("enemiesWave", &Enemies::enemiesWave)
        .range(1, 1000)  // 0 shows no target, and only a kill brings the next
        .field("grenades", &Enemies::grenades)
        .field("enemiesType", &Enemies::enemiesType)
        .field("enemiesPosition", &Enemies::enemiesPosition)
        .field("totalEnemies", &Enemies::totalEnemies);
  }
};
