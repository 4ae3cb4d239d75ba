/*
 * Counts damage down and goes off in update rather than in the hit itself, so several hits between
 * two updates still leave a single explosion and a single noise before the object is removed.
 */
#include "player/explosive.h"

#include "Skirmark/NoiseBoard.h"
#include "platform/core/Objects.h"

using namespace engine;

void explosive::reflect(TypeBuilder<explosive>& t) {
  t.field("hitpoints", &explosive::hitpoints)
      .field("explosion", &explosive::explosion)
      .field("power", &explosive::power)
      .message("Damage", &explosive::Damage);
}

void explosive::Damage(float d) { hitpoints -= d; }

void explosive::update() {
  if (hitpoints > 0.0f) return;
  if (explosion) instantiate(explosion.get(), transform()->position(), Quat(1, 0, 0, 0));
  Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Explosion, transform()->position(), true);
  destroy(gameObject());
}

GF_REGISTER_COMPONENT(explosive, "explosive");
