/*
 * Casts the player's bullet and punch rays and turns each hit into a push, a tracer, an impact
 * effect and damage. cast() stores the result in hit, hitObject_ and shotDirection_, and the
 * private helpers read those members, so they may run only after a cast that returned true. For a
 * bullet, the tag of the struck object decides between a plain surface mark, which ends the shot,
 * and damageTarget(). A punch takes a shorter path with its own fixed numbers and the Damage
 * message.
 */
#include "player/raycastfire.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Skirmark/NoiseBoard.h"
#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "platform/core/Application.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "player/explosive.h"

using namespace engine;

namespace {
constexpr float kMeleeSpread = 0.1f;
constexpr float kMeleeReach = 3.0f;
constexpr float kMeleeForce = 500.0f;
constexpr float kMeleeDamage = 50.0f;
const Name kDamage("Damage");

// Returns the first component that implements the receiver interface, whatever its concrete class,
// or null. The object itself must not be null.
PlayerShotReceiver* shotReceiverOn(GameObject* go) {
  for (const auto& c : go->components())
    if (auto* r = dynamic_cast<PlayerShotReceiver*>(c.get())) return r;
  return nullptr;
}
}  // namespace

void raycastfire::reflect(TypeBuilder<raycastfire>& t) {
  t.field("force", &raycastfire::force)
      .field("damage", &raycastfire::damage)
      .field("range", &raycastfire::range)
      .field("mask", &raycastfire::mask)
      .field("projectilecount", &raycastfire::projectilecount)
      .range(1, 32)
      .field("inaccuracy", &raycastfire::inaccuracy)
      .field("linetemplate", &raycastfire::linetemplate)
      .field("currentmuzzle", &raycastfire::currentmuzzle)
      .field("impactnormal", &raycastfire::impactnormal)
      .field("impactDirt", &raycastfire::impactDirt)
      .field("impactwood", &raycastfire::impactwood)
      .field("impactblood", &raycastfire::impactblood)
      .field("impactmetal", &raycastfire::impactmetal)
      .field("impactmelee", &raycastfire::impactmelee)
      .field("ZombieBlood", &raycastfire::ZombieBlood)
      .field("impactwater", &raycastfire::impactwater)
      .field("impactglass", &raycastfire::impactglass)
      .field("impactnodecal", &raycastfire::impactnodecal);
}

void raycastfire::fire() {
  // The noise goes out once per trigger pull, hit or miss: eight pellets make one noise and eight
  // rays. Calling firebullet() directly is silent.
  Skirmark::NoiseBoard::emit(Skirmark::NoiseKind::Gunshot, transform()->position(), true);
  for (int i = 0; i < projectilecount; ++i) firebullet();
}

bool raycastfire::cast(float spread, float reach) {
  const Transform* t = transform();
  // The two offsets are independent, so the spread is a square, not a cone. With spread 0.1, one
  // axis alone deviates up to about 5.7 degrees, and both at their limit about 8.
  const float a = Random::range(-spread, spread);
  const float b = Random::range(-spread, spread);
  const Vec3 direction = t->forward() + t->up() * a + t->right() * b;
  // Cleared before the ray, so after a miss no object of an earlier shot is left to receive marks
  // or damage.
  hitObject_ = nullptr;
  shotDirection_ = math::safeNormalize(direction);
  if (!Physics::raycast(t->position(), shotDirection_, hit, reach, mask) || !hit.collider) return false;
  // A collider that belongs to a body counts as part of the body's object.
  hitObject_ = hit.rigidbody ? hit.rigidbody->gameObject() : hit.collider->gameObject();
  return true;
}

void raycastfire::pushBody(float strength) const {
  // The push follows the unspread aim, but acts at the hit point, so an off-centre hit also turns
  // the body. Static colliders have no rigidbody and are skipped.
  if (hit.rigidbody) hit.rigidbody->addForceAtPosition(transform()->forward() * strength, hit.point);
}

void raycastfire::drawTracer() const {
  if (!linetemplate) return;
  GameObject* line = instantiate(linetemplate.get(), transform()->position(), transform()->rotation());
  if (!line) return;
  auto* renderer = line->getComponentInChildren<LineRenderer>();
  if (!renderer) return;
  // Both ends are written below, so the line needs at least two points whatever the template
  // holds.
  if (renderer->positionCount() < 2) renderer->setPositionCount(2);
  renderer->setPosition(0, currentmuzzle ? currentmuzzle->position() : transform()->position());
  renderer->setPosition(1, hit.point);
}

Quat raycastfire::normalRotation() const { return math::fromToRotation(math::kUp, hit.normal); }

Quat raycastfire::metalRotation() const {
  // The effect's up axis points back at the muzzle, so its sparks fly towards the shooter
  // whatever the random spin about that axis.
  const Vec3 from = currentmuzzle ? currentmuzzle->position() : transform()->position();
  const Vec3 back = from - hit.point;
  // A muzzle practically touching the surface gives no direction to normalize, so the surface
  // normal serves instead.
  if (glm::length(back) < math::kEpsilon) return normalRotation();
  return math::fromToRotation(math::kUp, glm::normalize(back));
}

void raycastfire::placeImpact(GameObject* effect, const Quat& rotation) const {
  if (!effect || !hitObject_) return;
  GameObject* clone = instantiate(effect, hit.point, rotation);
  if (!clone) return;
  clone->transform()->rotate(math::kUp, static_cast<float>(Random::range(-90, 90)));
  // Attached last, already placed and turned, so that the mark follows a moving target.
  clone->transform()->setParent(hitObject_->transform(), true);
}

// True means the tag was one of the four surfaces, even if its effect is unset, and firebullet()
// then stops without damage. Anything that should be hurt by bullets therefore needs a different
// tag on the object that cast() chose.
bool raycastfire::surfaceImpact(const std::string& tag) {
  if (tag == "Untagged") placeImpact(impactnormal.get(), normalRotation());
  else if (tag == "Dirt") placeImpact(impactDirt.get(), normalRotation());
  else if (tag == "Metal") placeImpact(impactmetal.get(), metalRotation());
  else if (tag == "Wood") placeImpact(impactwood.get(), normalRotation());
  else return false;
  return true;
}

void raycastfire::damageTarget() {
  // The collider's own object is examined here, not hitObject_: a hit box on a limb carries its
  // own receiver, while hitObject_ may be the whole body. A target matching none of the three
  // kinds gets neither mark nor damage.
  GameObject* target = hit.collider->gameObject();
  if (PlayerShotReceiver* box = shotReceiverOn(target)) {
    placeImpact(impactblood.get(), normalRotation());
    if (InGameProperties* hud = InGameProperties::Instance()) {
      hud->isbodyShot = target->name() != "mixamorig:Head";
      hud->HitMarkerShow();
    }
    hitObject_->sendMessageUpwards(kDamage, damage);
    box->DamageByPlayer(damage);
  } else if (auto* barrel = target->getComponent<explosive>()) {
    hitObject_->sendMessageUpwards(kDamage, damage);
    barrel->Damage(damage);
  } else if (auto* zombie = target->getComponent<Rotwalk::RotwalkZombieStateManager>()) {
    hitObject_->sendMessageUpwards(kDamage, damage);
    if (ZombieBlood) instantiate(ZombieBlood.get(), hit.point, math::euler(-90.0f, 0.0f, 0.0f));
    Rotwalk::RotwalkZombieHealth& health = zombie->ZombieHealthStats;
    // The head test uses the spread direction actually cast, not the aim axis, so it agrees with
    // the ray that hit.
    const bool head = health.headStruck(transform()->position(), shotDirection_, hit.distance);
    if (InGameProperties* hud = InGameProperties::Instance()) {
      hud->isbodyShot = !head;
      if (head) hud->HeadShotEvent();
    }
    health.onDamage(head ? damage * health.headMultiplier : damage);
    zombie->OnHitParticle();
  }
}

bool raycastfire::aimsAtEnemy(float* distance) const {
  const Transform* t = transform();
  // A local result keeps the last shot's members untouched. The distance is written for whatever
  // is hit, enemy or not, and left alone on a miss, so callers should initialise it.
  RaycastHit aim;
  if (!Physics::raycast(t->position(), t->forward(), aim, range, mask) || !aim.collider) return false;
  const PlayerShotReceiver* receiver = shotReceiverOn(aim.collider->gameObject());
  if (distance) *distance = aim.distance;
  return receiver && receiver->hostileToPlayer();
}

void raycastfire::firebullet() {
  if (!cast(inaccuracy, range)) return;
  pushBody(force);
  if (GameKeys::get(GameKeys::Mode) == "Zombie" && GameKeys::get(GameKeys::Vibration) == 1) Application::vibrate();
  drawTracer();
  if (surfaceImpact(hitObject_->tag())) return;
  damageTarget();
}

void raycastfire::fireMelee() {
  if (!cast(kMeleeSpread, kMeleeReach)) return;
  pushBody(kMeleeForce);
  // Every struck object gets the message whatever its tag, since a punch skips the surface check.
  // The tag only picks the effect.
  hitObject_->sendMessageUpwards(kDamage, kMeleeDamage);
  placeImpact(hitObject_->compareTag("flesh") ? impactblood.get() : impactmelee.get(), normalRotation());
}

GF_REGISTER_COMPONENT(raycastfire, "raycastfire");
