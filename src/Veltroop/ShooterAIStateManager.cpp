/*
 * Runs a shooter unit on the fixed step: choose a zombie, turn to it, and fire when the cooldown
 * has run out. fixedUpdate() drives the rest; pickTarget() keeps or replaces the zombie held in
 * AttackBehaviour.Zombie, with canSee() as its test, and fireAt() applies the damage directly,
 * without a projectile. At 0 health the unit falls over and stops acting.
 */
#include "Veltroop/ShooterAIStateManager.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderModule.h"

namespace Veltroop {

using Rotwalk::RotwalkZombieStateManager;
using Rotwalk::ZombieStates;
using engine::Vec3;

namespace {
constexpr float kTracerSeconds = 0.05f;
const engine::Color kTracer{1.0f, 0.9f, 0.5f, 1.0f};

// Accepts null, so an empty reference or a collider without the component fails the same test as a
// dying zombie.
bool living(const RotwalkZombieStateManager* z) { return z && z->currentZombieState != ZombieStates::Die; }
Vec3 chestOf(const RotwalkZombieStateManager& z) { return z.transform()->position() + Vec3(0.0f, 1.2f, 0.0f); }
}  // namespace

void ShooterAIStateManager::reflect(engine::TypeBuilder<ShooterAIStateManager>& t) {
  t.field("Health", &ShooterAIStateManager::Health)
      .field("AttackBehaviour", &ShooterAIStateManager::AttackBehaviour)
      .field("gunHeight", &ShooterAIStateManager::gunHeight)
      .field("fireSound", &ShooterAIStateManager::fireSound);
}

void ShooterAIStateManager::awake() { gameObject()->setTag("ShooterAI"); }

bool ShooterAIStateManager::canSee(const RotwalkZombieStateManager& zombie) const {
  const Vec3 gun = transform()->position() + Vec3(0.0f, gunHeight, 0.0f);
  const Vec3 to = chestOf(zombie);
  // Measured from gun to chest, while the search in pickTarget() is a sphere around the unit's
  // position, so a zombie the sphere touches can still be out of range here.
  if (glm::length(to - gun) > AttackBehaviour.Range) return false;
  return !engine::Physics::linecast(gun, to, AttackBehaviour.obstacleMask, false);
}

RotwalkZombieStateManager* ShooterAIStateManager::pickTarget() {
  RotwalkZombieStateManager* current = AttackBehaviour.Zombie.get();
  // A target is kept while it lives and stays visible, even if another comes closer, so the aim
  // does not flip between two zombies.
  if (living(current) && canSee(*current)) return current;
  RotwalkZombieStateManager* best = nullptr;
  float bestDistance = 0.0f;
  const Vec3 at = transform()->position();
  for (engine::Collider* c : engine::Physics::overlapSphere(at, AttackBehaviour.Range, AttackBehaviour.targetMask)) {
    auto* z = c->gameObject()->getComponent<RotwalkZombieStateManager>();
    if (!living(z) || !canSee(*z)) continue;
    const float d = glm::length(z->transform()->position() - at);
    if (!best || d < bestDistance) {
      best = z;
      bestDistance = d;
    }
  }
  // Also stores null when nobody qualifies, which clears a dead or hidden target.
  AttackBehaviour.Zombie = best;
  return best;
}

void ShooterAIStateManager::fireAt(RotwalkZombieStateManager& zombie) {
  const Vec3 gun = transform()->position() + Vec3(0.0f, gunHeight, 0.0f);
  const Vec3 to = chestOf(zombie);
  ++shots_;
  if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(fireSound);
  engine::Engine::current().module<engine::RenderModule>().drawDebugLine(gun, to, kTracer, kTracerSeconds);
  zombie.ZombieHealthStats.onDamage(AttackBehaviour.Damage);
  zombie.OnHitParticle();
}

void ShooterAIStateManager::fall() {
  // Without this latch fixedUpdate() would tilt the unit another 80 degrees on each step.
  fallen_ = true;
  transform()->rotate(engine::math::kRight, -80.0f);
}

void ShooterAIStateManager::fixedUpdate() {
  if (!alive()) {
    if (!fallen_) fall();
    return;
  }
  // Counts down without a target too, so a unit that has waited out its interval fires as soon as
  // one appears.
  cooldown_ -= engine::Time::deltaTime();
  RotwalkZombieStateManager* target = pickTarget();
  if (!target) return;
  Rotwalk::ZombieMath::face(*transform(), target->transform()->position());
  if (cooldown_ > 0.0f) return;
  cooldown_ = AttackBehaviour.FireInterval;
  fireAt(*target);
}

GF_REGISTER_COMPONENT(ShooterAIStateManager, "Veltroop.ShooterAIStateManager");

}  // namespace Veltroop
