#include "player/grenade.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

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
// Share of the speed along the surface a touchdown keeps: a ribbed steel ball on dirt or
// concrete skids and stops, it does not keep rolling.
constexpr float kGrip = 0.35f;
// Slowing while it rolls, metres per second squared, and the speed below which it lies still.
constexpr float kRollingFriction = 6.0f;
constexpr float kStillSpeed = 0.15f;
// How far below its surface the ground may be for the grenade to count as lying on it.
constexpr float kGroundGap = 0.05f;
}  // namespace

void grenade::fixedUpdate() {
  auto* body = getComponent<Rigidbody>();
  if (!body) return;
  if (touchedDown_ && onGround()) roll(*body);
  lastVelocity_ = body->velocity();
}

bool grenade::onGround() const {
  const auto* ball = getComponent<SphereCollider>();
  const float reach = (ball ? ball->radius : 0.0f) + kGroundGap;
  for (const RaycastHit& h : Physics::raycastAll(transform()->position(), -math::kUp, reach, Physics::kDefaultMask, false))
    if (h.collider && h.collider->gameObject() != gameObject()) return true;
  return false;
}

void grenade::roll(Rigidbody& body) const {
  const Vec3 v = body.velocity();
  const Vec3 along(v.x, 0.0f, v.z);
  const float speed = glm::length(along);
  const float slower = speed - kRollingFriction * Time::fixedDeltaTime();
  if (slower < kStillSpeed) {
    body.setVelocity({0.0f, std::min(v.y, 0.0f), 0.0f});
    body.setAngularVelocity(Vec3(0.0f));
    return;
  }
  const float keep = slower / speed;
  body.setVelocity({v.x * keep, v.y, v.z * keep});
  body.setAngularVelocity(body.angularVelocity() * keep);
}

// The physics world's contacts do not bounce; the grenade does it itself from the speed it
// had before the step that stopped it.
void grenade::onCollisionEnter(const Collision& collision) {
  auto* body = getComponent<Rigidbody>();
  const float len = glm::length(collision.normal);
  if (!body || len < 1e-4f) return;
  touchedDown_ = true;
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
