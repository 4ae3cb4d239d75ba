#include "player/grenade.h"

#include "platform/core/Objects.h"

using namespace engine;

void grenade::reflect(TypeBuilder<grenade>& t) {
  t.field("explosion", &grenade::explosion)
      .field("waitTime", &grenade::waitTime)
      .field("hitpoints", &grenade::hitpoints)
      .message("Damage", &grenade::Damage);
}

void grenade::Damage(float damage) { hitpoints -= damage; }

void grenade::start() { startRoutine(fuse()); }

void grenade::update() {
  if (hitpoints <= 0.0f) explode();
}

Routine grenade::fuse() {
  co_await wait(waitTime);
  explode();
}

void grenade::explode() {
  // Destruction is deferred to the end of the frame: a hit and the fuse in the same frame
  // must not leave two blasts.
  if (exploded_) return;
  exploded_ = true;
  if (explosion) instantiate(explosion.get(), transform()->position(), transform()->rotation());
  destroy(gameObject());
}

GF_REGISTER_COMPONENT(grenade, "grenade");
