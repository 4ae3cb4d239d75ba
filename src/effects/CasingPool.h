#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"

class ShellCasing;

/// The spent cases of a scene: clones of case templates made on demand up to `capacity`, each
/// reused once it has shrunk away; when all are out, the one launched longest ago is taken.
class CasingPool : public engine::Component {
 public:
  int capacity = 24;

  static void reflect(engine::TypeBuilder<CasingPool>& t);

  /// The running scene's pool, made on first use (it goes with the scene).
  static CasingPool* current();
  /// Launches a case cloned from `casing` (a template carrying a ShellCasing); null when the
  /// template has none.
  ShellCasing* launch(engine::GameObject* casing, const engine::Vec3& position, const engine::Quat& rotation,
                      const engine::Vec3& velocity, const engine::Vec3& spin);
  /// Throws a case of `casing` out along `port`'s forward axis (the ejection port faces out of
  /// the gun's side), up and a little back, spinning, on top of `carrier`, the velocity of
  /// whoever holds the gun.
  ShellCasing* eject(engine::GameObject* casing, const engine::Transform& port, const engine::Vec3& carrier);
  /// Cases made so far (in use or waiting).
  int size() const { return static_cast<int>(slots_.size()); }

 private:
  struct Slot {
    engine::Ref<engine::GameObject> source;
    engine::Ref<ShellCasing> casing;
  };
  ShellCasing* take(engine::GameObject* casing);

  std::vector<Slot> slots_;
  size_t oldest_ = 0;
  bool seeded_ = false;
  // Own draws, so cases never shift the gameplay generator's sequence.
  engine::RandomGenerator rng_;
  static engine::Ref<CasingPool> cache_;
};
