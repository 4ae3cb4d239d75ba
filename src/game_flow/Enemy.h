#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

enum class EnemyType { A = 0, B = 1, C = 2, D = 3 };
GF_ENUM_NAMES(EnemyType, {EnemyType::A, "A"}, {EnemyType::B, "B"}, {EnemyType::C, "C"}, {EnemyType::D, "D"});

enum class ObjectiveType { Health = 0, Accuracy = 1, BodyShot = 2, HeadShot = 3 };
GF_ENUM_NAMES(ObjectiveType, {ObjectiveType::Health, "Health"}, {ObjectiveType::Accuracy, "Accuracy"},
              {ObjectiveType::BodyShot, "BodyShot"}, {ObjectiveType::HeadShot, "HeadShot"});

/// One campaign level: where the player starts and the soldiers it spawns.
struct Enemy {
  /// Label of the record.
  std::string level;
  /// The player's start; its yaw is the start heading.
  engine::Ref<engine::Transform> playerSpwanPosition;
  /// 0: nobody fights at the start; 1 or more: the first four soldiers do.
  int enemiesWave = 0;
  /// One entry per soldier; its length is the level's enemy count.
  std::vector<EnemyType> enemiesType;
  /// Spawn point of soldier i.
  std::vector<engine::Ref<engine::Transform>> enemiesPosition;
  /// The soldiers of this run still alive, in spawn order.
  std::vector<engine::Ref<engine::GameObject>> totalEnemies;
  ObjectiveType objectives1 = ObjectiveType::Health;
  int obj1 = 0;
  ObjectiveType objectives2 = ObjectiveType::Health;
  int obj2 = 0;

  /// Checked as the level table loads: a level needs soldiers, each with a place to stand.
  std::string contentProblem() const {
    if (enemiesType.empty()) return "the level '" + level + "' lists no soldiers in 'enemiesType'";
    if (enemiesPosition.size() < enemiesType.size())
      return "the level '" + level + "' has " + std::to_string(enemiesType.size()) + " soldiers but " +
             std::to_string(enemiesPosition.size()) + " places in 'enemiesPosition'";
    return {};
  }

  static void reflect(engine::RecordBuilder<Enemy>& r) {
    r.field("level", &Enemy::level)
        .field("playerSpwanPosition", &Enemy::playerSpwanPosition)
        .field("enemiesWave", &Enemy::enemiesWave)
        .range(1, 1000)  // 0 would leave every soldier idle: nobody could be killed
        .field("enemiesType", &Enemy::enemiesType)
        .field("enemiesPosition", &Enemy::enemiesPosition)
        .field("totalEnemies", &Enemy::totalEnemies)
        .field("objectives1", &Enemy::objectives1)
        .field("obj1", &Enemy::obj1)
        .field("objectives2", &Enemy::objectives2)
        .field("obj2", &Enemy::obj2);
  }
};
