#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Skirmark {

/// What made a noise; each kind carries its own distance.
enum class NoiseKind { Gunshot, SuppressedShot, Explosion, Footsteps };

/// A noise somebody could hear: where, how far it carries, who made it and when.
struct Noise {
  engine::Vec3 at{0.0f};
  float range = 0.0f;
  NoiseKind kind = NoiseKind::Gunshot;
  /// The maker's side: soldiers only react to the other side's noises.
  bool friendlySide = true;
  float time = 0.0f;
  /// Rises by one per noise: what a listener has heard up to, whatever the order of updates.
  uint64_t serial = 0;
};

/// The noises of the last moments, for soldiers' ears. Makers post, listeners read what came
/// since their last look; old noises drop out.
class NoiseBoard {
 public:
  /// Metres a kind of noise carries.
  static float rangeOf(NoiseKind kind);
  /// Posts a noise now. `friendlySide`: made by the player or the player's allies.
  static void emit(NoiseKind kind, const engine::Vec3& at, bool friendlySide);
  /// The noises of the last second; the list stays valid until the next emit.
  static const std::vector<Noise>& recent();
  /// Forgets every noise (a scene change).
  static void clear();
};

}  // namespace Skirmark
