#include "player/grenade.h"

#include "platform/core/Objects.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

void grenade::reflect(TypeBuilder<grenade>& t) {
  t.field("explosion", &grenade::explosion)
      .field("waitTime", &grenade::waitTime)
      .field("hitpoints", &grenade::hitpoints)
      .field("bounciness", &grenade::bounciness)
      .message("Damage", &grenade::Damage);
}

void grenade::Damage(float damage) { hitpoints -= damage; }

void grenade::start() { startRoutine(fuse()); }

void grenade::update() {
  if (hitpoints <= 0.0f) explode();
}

namespace {
// Slower than this into a surface, it rolls instead of bouncing.
constexpr float kRestingSpeed = 1.0f;
constexpr float kGrip = 0.8f;
}  // namespace

void grenade::fixedUpdate() {
  if (auto* body = getComponent<Rigidbody>()) lastVelocity_ = body->velocity();
}

// The physics world's contacts do not bounce; the grenade does it itself from the speed it
// had before the step that stopped it.
void grenade::onCollisionEnter(const Collision& collision) {
  auto* body = getComponent<Rigidbody>();
  const float len = glm::length(collision.normal);
  if (!body || len < 1e-4f) return;
  // Either way round, the surface's normal that faces the grenade.
  Vec3 n = collision.normal / len;
  if (glm::dot(lastVelocity_, n) > 0.0f) n = -n;
  const float into = glm::dot(lastVelocity_, n);
  if (into > -kRestingSpeed) return;
  const Vec3 along = lastVelocity_ - into * n;
  body->setVelocity(kGrip * along - bounciness * into * n);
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
