/*
 * Does its whole job in start: it turns the object, schedules its removal, plays one sound and
 * strikes the colliders in reach. A strike first pushes a rigid body, if there is one, and then
 * takes at most one damage branch, chosen by tag, layer or component. Damage does not fall off
 * with distance here; only the push is given the centre and radius.
 */
#include "player/explosionForce.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/explosive.h"

using namespace engine;

namespace {
const Name kDamage("Damage");
constexpr int kHitBoxLayer = 14;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kPlayerDamage = 100.0f;
}  // namespace

void explosionForce::reflect(TypeBuilder<explosionForce>& t) {
  t.field("radius", &explosionForce::radius)
      .field("power", &explosionForce::power)
      .field("waitTime", &explosionForce::waitTime)
      .field("damage", &explosionForce::damage)
      .field("explodeSounds", &explosionForce::explodeSounds)
      .field("myrotation", &explosionForce::myrotation);
}

void explosionForce::start() {
  transform()->setRotation(math::euler(myrotation));
  myaudio.reset(getComponent<AudioSource>());
  // The audio source sits on this object, so `waitTime` also limits how long the blast can be
  // heard.
  destroy(gameObject(), waitTime);
  playBlastSound();
  blast();
}

void explosionForce::playBlastSound() {
  if (!myaudio || explodeSounds.empty()) return;
  if (explodeSounds.size() == 1) {
    myaudio->setClip(explodeSounds[0]);
  } else {
    // The draw leaves out index 0 and the swap then puts the played sound there. With sounds A, B,
    // C and a draw of 2, C plays and the list becomes C, B, A.
    const int n = Random::range(1, static_cast<int>(explodeSounds.size()));
    myaudio->setClip(explodeSounds[n]);
    std::swap(explodeSounds[0], explodeSounds[n]);
  }
  myaudio->pitch = 0.9f + 0.1f * Random::value();
  myaudio->loop = false;
  myaudio->play();
}

void explosionForce::blast() {
  const std::vector<Collider*> inReach = Physics::overlapSphere(transform()->position(), radius);
  // A struck barrel goes off in its own update, so nothing here is destroyed under the loop.
  for (Collider* collider : inReach) strike(collider);
}

void explosionForce::strike(Collider* collider) {
  GameObject* object = collider->gameObject();
  if (auto* body = object->getComponent<Rigidbody>()) {
    body->addExplosionForce(power, transform()->position(), radius, kUpwardsModifier);
  }
  // The tag alone does not make a hit box: one on another layer falls through to the tests below.
  if (object->compareTag("HitBox") && object->layer() == kHitBoxLayer) {
    object->sendMessageUpwards(kDamage, damage, false);
  } else if (object->compareTag("Player")) {
    // The player takes a fixed 100, whatever `damage` is set to.
    object->sendMessageUpwards(kDamage, kPlayerDamage, true);
  } else if (auto* zombie = object->getComponent<Rotwalk::RotwalkZombieStateManager>()) {
    object->sendMessageUpwards(kDamage, damage, false);
    zombie->ZombieHealthStats.onDamage(damage);
  } else if (auto* charge = object->getComponent<explosive>()) {
    // Barrels and charges near the blast go off too.
    charge->Damage(damage);
  }
}

GF_REGISTER_COMPONENT(explosionForce, "explosionForce");
