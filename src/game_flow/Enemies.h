#pragma once
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

enum class EnemyTypes { A = 0, B = 1 };
GF_ENUM_NAMES(EnemyTypes, {EnemyTypes::A, "A"}, {EnemyTypes::B, "B"});

/// One sniper level: the perch, the grenades and the targets it spawns.
struct Enemies {
  engine::Ref<engine::Transform> playerSpwanPosition;
  int grenades = 0;
  std::vector<EnemyTypes> enemiesType;

  static void reflect(engine::RecordBuilder<Enemies>& r) {
    r.field("playerSpwanPosition", &Enemies::playerSpwanPosition)
        .field("grenades", &Enemies::grenades)
        .field("enemiesType", &Enemies::enemiesType);
  }
};
