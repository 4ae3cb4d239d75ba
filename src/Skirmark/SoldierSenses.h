#pragma once
#include <cstdint>

#include "Skirmark/SoldierContact.h"
#include "platform/core/Component.h"

namespace Skirmark {

class HealthScript;
class TargetScript;

/// A soldier's ears and memory: it hears the other side's gunshots, explosions and running
/// feet within each noise's range (a far one only roughly where it was), feels hits, keeps what its eyes (TargetScript) see, and
/// tells its squad mates, who learn it after a call-out delay. What it knows is one contact:
/// the enemy's last known position and when it was learned.
class SoldierSenses : public engine::Component {
 public:
  /// Scales every noise's range (a keen scout hears farther).
  float hearing = 1.0f;
  /// Seconds before squad mates learn what this soldier learned.
  float callOutDelay = 1.5f;
  /// A soldier shouts at most this often.
  float callOutInterval = 2.0f;
  /// Seconds a heard or told contact keeps the soldier alert (faster to react on sight).
  float alertTime = 20.0f;
  /// The player counts as running (audible feet) above this speed, metres per second.
  float runningSpeed = 5.5f;

  /// What the soldier knows of its enemy; `known()` is false until it learns anything.
  const SoldierContact& contact() const { return contact_; }
  /// Seconds since the contact was learned (huge when there is none).
  float contactAge() const;
  /// Heard, hit or told recently: the soldier looks for its enemy.
  bool alert() const;
  /// Takes `contact` if it is newer than what the soldier knows, and calls it out to the
  /// squad unless it came from the squad.
  void learn(const SoldierContact& contact);
  /// A hit from an enemy standing at `from`.
  void feelHit(const engine::Vec3& from);

  static void reflect(engine::TypeBuilder<SoldierSenses>& t);
  void awake() override;
  void update() override;

 private:
  void listen();
  void listenToFeet();
  /// The player's body, looked up again at most once a second while there is none.
  engine::GameObject* player();
  void listenToRadio();
  void watch();
  bool friendly() const;

  engine::Ref<TargetScript> eyes_;
  engine::Ref<HealthScript> health_;
  engine::Ref<engine::GameObject> player_;
  float nextPlayerLookup_ = 0.0f;
  SoldierContact contact_;
  uint64_t heardUpTo_ = 0;
  float lastCallOut_ = -1e9f;
};

}  // namespace Skirmark
