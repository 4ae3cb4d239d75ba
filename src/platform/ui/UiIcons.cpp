/*
 * Paints small icons pixel by pixel from signed distance functions, negative inside a shape and
 * positive outside. Each icon pairs a shape, which decides the alpha, with a shade, which decides
 * the grey level inside it. A name is looked up once per image, then both functions are sampled at
 * every pixel centre, and the distance is turned into soft edges and a dark rim.
 */
#include "platform/ui/UiIcons.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kIconSize = 128;
// Unit coordinates: the square spans [-1, 1], y down. Distances are in the same units.
constexpr float kPixel = 2.0f / kIconSize;
constexpr float kRim = 0.09f;

struct P {
  float x, y;
};

// Signed distance to a rounded rectangle. The half extents hw and hh already include the corner
// radius: with hw 0.3, hh 0.86 and r 0.1, the point (0.5, 0) gives qx 0.3 and qy -0.76, so the
// result is 0.3 - 0.1 = 0.2, the plain gap from 0.3 to 0.5.
float box(P p, float cx, float cy, float hw, float hh, float r = 0.0f) {
  const float qx = std::fabs(p.x - cx) - hw + r;
  const float qy = std::fabs(p.y - cy) - hh + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float disc(P p, float cx, float cy, float r) { return std::hypot(p.x - cx, p.y - cy) - r; }
float ellipse(P p, float cx, float cy, float rx, float ry) {
  // Good enough near the edge for shapes this round.
  const float k = std::hypot((p.x - cx) / rx, (p.y - cy) / ry);
  // Zero exactly on the edge, but too small off the longer axis: with radii 0.6 and 0.66, a point
  // 0.1 past the lower end gives about 0.09.
  return (k - 1.0f) * std::min(rx, ry);
}
// The smaller distance joins two shapes; the shapes below use std::max to intersect them instead.
float unite(float a, float b) { return std::min(a, b); }

// An icon: its outline, and inside it a shade (1 = full tint, lower = darker detail).
struct Icon {
  float (*shape)(P);
  float (*shade)(P);
};

float one(P) { return 1.0f; }
// Shade of a thin dark groove along a distance field's zero line.
float groove(float d, float halfWidth, float dark) {
  // Ramps from dark to full over one pixel, centred where the distance equals halfWidth.
  const float t = std::clamp((std::fabs(d) - halfWidth) / kPixel + 0.5f, 0.0f, 1.0f);
  return dark + (1.0f - dark) * t;
}

float healthShape(P p) { return unite(box(p, 0, 0, 0.3f, 0.86f, 0.1f), box(p, 0, 0, 0.86f, 0.3f, 0.1f)); }

float ammoShape(P p) {
  const float casing = box(p, 0, 0.32f, 0.3f, 0.56f, 0.04f);
  // The max keeps only the part of the ellipse above y = -0.22. The casing starts at 0.32 - 0.56 =
  // -0.24, so the two overlap and leave no seam.
  const float tip = std::max(ellipse(p, 0, -0.22f, 0.3f, 0.7f), p.y + 0.22f);
  return unite(casing, tip);
}
float ammoShade(P p) {
  // Brass below the neck, darker lead tip, a groove at the base rim.
  const float lead = p.y < -0.22f ? 0.72f : 1.0f;
  return lead * groove(p.y - 0.66f, 0.025f, 0.45f);
}

float grenadeShape(P p) {
  const float body = ellipse(p, 0, 0.25f, 0.6f, 0.66f);
  const float cap = box(p, 0, -0.5f, 0.22f, 0.16f, 0.04f);
  const float lever = box(p, 0.3f, -0.62f, 0.3f, 0.07f, 0.04f);
  // Taking the absolute distance to a circle and subtracting 0.05 makes a ring, here from radius
  // 0.12 to 0.22.
  const float pin = std::fabs(disc(p, -0.4f, -0.62f, 0.17f)) - 0.05f;
  return unite(unite(body, cap), unite(lever, pin));
}
float grenadeShade(P p) {
  if (p.y < -0.36f) return 0.8f;
  return groove(p.x, 0.025f, 0.5f) * groove(p.y - 0.25f, 0.025f, 0.5f);
}

float coinShape(P p) { return disc(p, 0, 0, 0.92f); }
float coinShade(P p) {
  const float r = std::hypot(p.x, p.y);
  const float face = r < 0.66f ? 0.86f : 1.0f;
  // A raised bar across the face, as on a minted token.
  const float bar = box(p, 0, 0, 0.12f, 0.4f, 0.05f) < 0.0f ? 1.0f / 0.86f : 1.0f;
  // On the bar the factors cancel, 0.86 * (1 / 0.86), back to full tint; the min keeps rounding
  // from going above 1.
  return std::min(1.0f, face * bar) * groove(r - 0.66f, 0.03f, 0.55f);
}

float skullShape(P p) {
  const float head = disc(p, 0, -0.18f, 0.7f);
  const float jaw = box(p, 0, 0.5f, 0.38f, 0.3f, 0.12f);
  return unite(head, jaw);
}
float skullShade(P p) {
  const float eyes = unite(disc(p, -0.28f, -0.12f, 0.19f), disc(p, 0.28f, -0.12f, 0.19f));
  // A triangle with its tip at y = 0.1 and its base at y = 0.28, where the half width is 0.18 *
  // 0.5 = 0.09.
  const float nose = std::max({p.y - 0.28f, 0.1f - p.y, std::fabs(p.x) - (p.y - 0.1f) * 0.5f});
  if (unite(eyes, nose) < 0.0f) return 0.12f;
  // Distance to the nearest of the lines x = -0.19, 0 and 0.19, which split the jaw, 0.38 to each
  // side, into four equal teeth.
  const float teeth = std::min(std::fabs(p.x), std::fabs(std::fabs(p.x) - 0.19f));
  return p.y > 0.55f ? groove(teeth, 0.025f, 0.25f) : 1.0f;
}

float lockShape(P p) {
  // The upper half of a ring from radius 0.28 to 0.52. The legs start at the same y = -0.32 and
  // span the same 0.28 to 0.52 in x, so they continue it down into the body.
  const float arc = std::max(std::fabs(disc(p, 0, -0.32f, 0.4f)) - 0.12f, p.y + 0.32f);
  const float legs = unite(box(p, -0.4f, -0.12f, 0.12f, 0.2f), box(p, 0.4f, -0.12f, 0.12f, 0.2f));
  const float body = box(p, 0, 0.4f, 0.7f, 0.48f, 0.14f);
  return unite(unite(arc, legs), body);
}
float lockShade(P p) {
  const float hole = unite(disc(p, 0, 0.28f, 0.13f), box(p, 0, 0.5f, 0.05f, 0.2f));
  return hole < 0.0f ? 0.15f : 1.0f;
}

const Icon* iconOf(const std::string& name) {
  static const Icon health{healthShape, one}, ammo{ammoShape, ammoShade}, grenade{grenadeShape, grenadeShade},
      coin{coinShape, coinShade}, kills{skullShape, skullShade}, lock{lockShape, lockShade};
  if (name == "icon-health") return &health;
  if (name == "icon-ammo") return &ammo;
  if (name == "icon-grenade") return &grenade;
  if (name == "icon-coin") return &coin;
  if (name == "icon-kills") return &kills;
  if (name == "icon-lock") return &lock;
  return nullptr;
}

}  // namespace

bool isUiIcon(const std::string& name) { return iconOf(name) != nullptr; }

TextureImage paintUiIcon(const std::string& name) {
  TextureImage img;
  const Icon* icon = iconOf(name);
  if (!icon) return img;
  img.width = img.height = kIconSize;
  img.channels = 4;
  img.pixels.resize(static_cast<size_t>(kIconSize) * kIconSize * 4);
  constexpr float kDark = 0.1f;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // The shape shrinks by the rim so that the rim stays inside the square.
      const P p{(x + 0.5f) * kPixel - 1.0f, (y + 0.5f) * kPixel - 1.0f};
      const P in{p.x * (1.0f + kRim), p.y * (1.0f + kRim)};
      const float d = icon->shape(in);
      // Alpha ends kRim outside the shape while core ends at the shape itself. At d = 0 coverage
      // is 1 and core 0.5; at d = kRim coverage is 0.5 and core 0, so the band between them shows
      // kDark.
      const float coverage = std::clamp(0.5f - (d - kRim) / kPixel, 0.0f, 1.0f);
      const float core = std::clamp(0.5f - d / kPixel, 0.0f, 1.0f);
      const float shade = kDark + (icon->shade(in) - kDark) * core;
      uint8_t* px = &img.pixels[(static_cast<size_t>(y) * kIconSize + x) * 4];
      px[0] = px[1] = px[2] = static_cast<uint8_t>(std::lround(std::clamp(shade, 0.0f, 1.0f) * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
    }
  }
  return img;
}

}  // namespace engine
