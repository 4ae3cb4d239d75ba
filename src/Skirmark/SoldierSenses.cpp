/*
 * Gathers what a soldier sees, hears, feels and is told into one contact. Each update polls the
 * eyes, the noise board, the player's running feet and the squad radio in turn, and whatever they
 * find goes through learn, which rejects older news. Accepted news that did not come from the
 * radio may be posted there for squad mates. Times are game times of the original event, so
 * reports from different senses can be compared.
 */
#include "Skirmark/SoldierSenses.h"

#include <glm/gtx/norm.hpp>

#include "Skirmark/HealthScript.h"
#include "Skirmark/NoiseBoard.h"
#include "Skirmark/SquadRadio.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "player/playercontroller.h"

namespace Skirmark {

void SoldierSenses::reflect(engine::TypeBuilder<SoldierSenses>& t) {
  t.field("hearing", &SoldierSenses::hearing)
      .field("callOutDelay", &SoldierSenses::callOutDelay)
      .field("callOutInterval", &SoldierSenses::callOutInterval)
      .field("alertTime", &SoldierSenses::alertTime)
      .field("runningSpeed", &SoldierSenses::runningSpeed);
}

void SoldierSenses::awake() {
  eyes_ = getComponent<TargetScript>();
  health_ = getComponent<HealthScript>();
}

bool SoldierSenses::friendly() const { return health_ && health_->FriendlyTeam; }

float SoldierSenses::contactAge() const { return contact_.known() ? engine::Time::time() - contact_.time : 1e9f; }

bool SoldierSenses::alert() const { return contact_.known() && contactAge() < alertTime; }

// News with the same time as the current contact still replaces it; only older news is dropped.
void SoldierSenses::learn(const SoldierContact& contact) {
  if (!contact.known() || contact.time < contact_.time) return;
  contact_ = contact;
  // News from the radio is not posted again, or squad mates would echo it to each other. Own news
  // inside the interval is kept but not shouted.
  if (contact.sense == Sense::CallOut || contact.time - lastCallOut_ < callOutInterval) return;
  lastCallOut_ = contact.time;
  // The copy keeps the original time, so receivers judge its age from the event and not from the
  // shout.
  SoldierContact news = contact;
  news.sense = Sense::CallOut;
  SquadRadio::post(news, friendly(), this, callOutDelay);
}

void SoldierSenses::feelHit(const engine::Vec3& from) {
  learn(SoldierContact{from, engine::Time::time(), Sense::Hit});
}

void SoldierSenses::update() {
  watch();
  listen();
  listenToFeet();
  listenToRadio();
}

void SoldierSenses::watch() {
  if (eyes_ && eyes_->aware() && eyes_->canSeeTarget() && eyes_->target())
    learn(SoldierContact{eyes_->target()->position(), engine::Time::time(), Sense::Sight});
}

namespace {
// Beyond half its range a noise gives only a rough place, up to this many metres off at the edge.
constexpr float kFarNoiseError = 10.0f;

// At 0.75 of the range the place is off by up to 10 * 0.25 * 2 = 5 metres, on the ground plane
// only.
engine::Vec3 heardAt(const engine::Vec3& at, float share) {
  if (share <= 0.5f) return at;
  const engine::Vec2 off = engine::Random::insideUnitCircle() * (kFarNoiseError * (share - 0.5f) * 2.0f);
  return at + engine::Vec3(off.x, 0.0f, off.y);
}
}  // namespace

void SoldierSenses::listen() {
  const engine::Vec3 ear = transform()->position();
  const bool side = friendly();
  for (const Noise& n : NoiseBoard::recent()) {
    if (n.serial <= heardUpTo_) continue;
    // Marked before the side and range tests, so a noise is judged once, even if the soldier later
    // walks into its range. This needs the board to list serials in rising order.
    heardUpTo_ = n.serial;
    if (n.friendlySide == side) continue;
    const float range = n.range * hearing;
    const float distance = glm::length(n.at - ear);
    if (distance <= range) learn(SoldierContact{heardAt(n.at, distance / range), n.time, Sense::Hearing});
  }
}

engine::GameObject* SoldierSenses::player() {
  const float now = engine::Time::time();
  // The second test catches a clock that went back: with the next lookup due at 301 and time
  // restarted at 0, waiting would last minutes.
  if (!player_ && (now >= nextPlayerLookup_ || now + 2.0f < nextPlayerLookup_)) {
    nextPlayerLookup_ = now + 1.0f;
    player_ = engine::findWithTag("Player");
  }
  return player_.get();
}

void SoldierSenses::listenToFeet() {
  if (friendly()) return;  // allies do not hunt the player
  engine::GameObject* player = this->player();
  const auto* body = player ? player->getComponent<playercontroller>() : nullptr;
  const auto* capsule = player ? player->getComponent<engine::CharacterController>() : nullptr;
  if (!body || !capsule || body->hitpoints <= 0.0f) return;
  const engine::Vec3 v = capsule->velocity();
  // Vertical speed is left out, so falling is not running. Squares avoid a root: (4, 4) gives 32
  // against 30.25 and is heard.
  if (v.x * v.x + v.z * v.z < runningSpeed * runningSpeed) return;
  const engine::Vec3 at = player->transform()->position();
  const float range = NoiseBoard::rangeOf(NoiseKind::Footsteps) * hearing;
  if (glm::length2(at - transform()->position()) <= range * range)
    learn(SoldierContact{at, engine::Time::time(), Sense::Hearing});
}

void SoldierSenses::listenToRadio() {
  const float now = engine::Time::time();
  const bool side = friendly();
  // Learning passes the news on, which posts to the radio: pick the newest call first, and learn
  // a copy of it once the radio is no longer being read.
  const SquadRadio::CallOut* newest = nullptr;
  for (const auto& call : SquadRadio::onAir()) {
    if (call.from == this || call.friendlySide != side || call.deliverAt > now) continue;
    // Strictly newer than what is known, so a call already learned is not taken again while it
    // stays on the air.
    if (call.contact.time > (newest ? newest->contact.time : contact_.time)) newest = &call;
  }
  if (newest) learn(SoldierContact(newest->contact));
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::SoldierSenses, "Skirmark.SoldierSenses");
