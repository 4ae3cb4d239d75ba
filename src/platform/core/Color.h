/*
 * Holds a colour as four floats with a few ready-made constants; nothing here clamps the
 * components to their range.
 */
#pragma once
#include "platform/core/Math.h"

namespace engine {

/// Linear RGBA colour, components in [0, 1].
struct Color {
  // A default Color is therefore opaque white, not black or transparent.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  Vec4 vec() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  // Alpha is zero too, unlike black.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static Color lerp(const Color& a, const Color& b, float t);
};

}  // namespace engine
