#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// Which of the 32 layers collide with each other; all pairs collide until told otherwise.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { masks_.fill(0xFFFFFFFFu); }

  /// Whether layers a and b collide; layers outside 0-31 collide with nothing.
  bool collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (masks_[a] >> b) & 1u;
  }
  /// Stops (ignore) or restores collisions between a and b; bad layers are ignored.
  void ignore(int a, int b, bool ignore = true) {
    if (!valid(a) || !valid(b)) return;
    set(a, b, !ignore);
    set(b, a, !ignore);
  }
  /// Bit per layer that layer a collides with.
  std::uint32_t maskOf(int a) const { return valid(a) ? masks_[a] : 0u; }

 private:
  static bool valid(int layer) { return layer >= 0 && layer < 32; }
  void set(int a, int b, bool on) {
    if (on) masks_[a] |= (1u << b); else masks_[a] &= ~(1u << b);
  }
  std::array<std::uint32_t, 32> masks_;
};

}  // namespace engine
