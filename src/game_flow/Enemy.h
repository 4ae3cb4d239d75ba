#pragma once
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

enum class EnemyType { A = 0, B = 1, C = 2, D = 3 };
GF_ENUM_NAMES(EnemyType, {EnemyType::A, "A"}, {EnemyType::B, "B"}, {EnemyType::C, "C"}, {EnemyType::D, "D"});

/// One campaign level: where the player starts and the soldiers it spawns.
struct Enemy {
  /// The player's start; its yaw is the start heading.
  engine::Ref<engine::Transform> playerSpwanPosition;
  /// One entry per soldier; its length is the level's enemy count.
  std::vector<EnemyType> enemiesType;

  static void reflect(engine::RecordBuilder<Enemy>& r) {
    r.field("playerSpwanPosition", &Enemy::playerSpwanPosition).field("enemiesType", &Enemy::enemiesType);
  }
};
