#pragma once
#include "platform/core/Math.h"

namespace Skirmark {

/// How a soldier came to know where its enemy is.
enum class Sense { None, Sight, Hearing, Hit, CallOut, ComradeDown };

/// The sense's name for the log.
const char* senseName(Sense sense);

/// A last known position of the enemy with the game time it was learned.
struct SoldierContact {
  engine::Vec3 position{0.0f};
  float time = -1e9f;
  Sense sense = Sense::None;

  bool known() const { return sense != Sense::None; }
};

}  // namespace Skirmark
