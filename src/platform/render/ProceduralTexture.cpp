#include "platform/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// What a pattern says about one point of its tile, before packing into bytes.
struct Sample {
  float mask = 0.0f;   // towards colour2 (decals: coverage)
  float shade = 1.0f;  // albedo factor
  float height = 0.0f;
};

uint32_t hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float random01(int x, int y, uint32_t seed) {
  return static_cast<float>(hash(x, y, seed) & 0xffffffu) / static_cast<float>(0x1000000);
}

int wrap(int i, int period) { return ((i % period) + period) % period; }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float smoothstep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float fract(float x) { return x - std::floor(x); }

// Value noise over a lattice of `px` by `py` cells per tile that wraps, so tiles meet seamlessly.
float valueNoise(float u, float v, int px, int py, uint32_t seed) {
  float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
  auto at = [&](int i, int j) { return random01(wrap(i, px), wrap(j, py), seed); };
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Octaves of wrapping value noise, in [0, 1].
float fbm(float u, float v, int period, int octaves, uint32_t seed, int periodY = 0) {
  float sum = 0.0f, amp = 0.5f, total = 0.0f;
  int py = periodY ? periodY : period;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(u, v, period, py, seed + static_cast<uint32_t>(o) * 101u);
    total += amp;
    amp *= 0.5f;
    period *= 2;
    py *= 2;
  }
  return sum / total;
}

// Distance in tile units from (u, v) to the nearest line of a grid of `cells` per tile.
float gridDistance(float t, int cells) {
  float f = fract(t * static_cast<float>(cells));
  return std::min(f, 1.0f - f) / static_cast<float>(cells);
}

// 1 inside a groove of `width` (tile units) along a grid line, easing to 0 outside it.
float groove(float distance, float width) { return 1.0f - smoothstep(width * 0.5f, width, distance); }

Sample checker(float u, float v) {
  int cell = static_cast<int>(u * 2.0f) + static_cast<int>(v * 2.0f);
  return {static_cast<float>(cell % 2), 1.0f, 0.0f};
}

Sample stripes(float u, float) { return {u >= 0.5f ? 1.0f : 0.0f, 1.0f, 0.0f}; }

Sample noise(float u, float v) {
  return {valueNoise(u, v, 8, 8, 11) * 0.6f + valueNoise(u, v, 24, 24, 12) * 0.4f, 1.0f, 0.0f};
}

// Two bricks by four courses, every other course shifted by half a brick.
Sample brick(float u, float v) {
  const int courses = 4, across = 2;
  int row = static_cast<int>(std::floor(v * courses));
  float bx = u * across + 0.5f * static_cast<float>(row % 2);
  int column = wrap(static_cast<int>(std::floor(bx)), across);
  float fx = fract(bx), fy = fract(v * courses);
  float edge = std::min({fx / across * 2.0f, (1.0f - fx) / across * 2.0f, fy / courses * 2.0f,
                         (1.0f - fy) / courses * 2.0f});
  float mortar = 1.0f - smoothstep(0.012f, 0.02f, edge);
  float tone = random01(column, row, 21);
  float grit = fbm(u, v, 32, 2, 22);
  Sample s;
  s.mask = std::max(mortar, tone * 0.25f);
  s.shade = 1.0f + (tone - 0.5f) * 0.18f + (grit - 0.5f) * 0.2f - mortar * 0.1f;
  s.height = smoothstep(0.01f, 0.035f, edge) * (0.9f + grit * 0.1f);
  return s;
}

// Cladding: two by two panels with grooved seams, rivets in the corners and grime streaks.
Sample panels(float u, float v) {
  const int cells = 2;
  float du = gridDistance(u, cells), dv = gridDistance(v, cells);
  float seam = groove(std::min(du, dv), 0.012f);
  int pu = static_cast<int>(u * cells), pv = static_cast<int>(v * cells);
  float tone = random01(pu, pv, 31);
  float streak = smoothstep(0.55f, 0.85f, fbm(u, v, 24, 3, 32, 3));
  // Rivets sit a little inside each corner of every panel.
  float ru = du - 0.035f, rv = dv - 0.035f;
  float rivet = 1.0f - smoothstep(0.004f, 0.008f, std::sqrt(ru * ru + rv * rv));
  Sample s;
  s.mask = std::clamp(tone * 0.35f + streak * 0.65f, 0.0f, 1.0f);
  s.shade = 1.0f - seam * 0.35f + (fbm(u, v, 64, 2, 33) - 0.5f) * 0.08f;
  s.height = 1.0f - seam + rivet * 0.6f;
  return s;
}

// Welded tank plates: two courses with staggered vertical seams, rust in spots and in
// streaks running down from every horizontal seam.
Sample rust(float u, float v) {
  const int courses = 2;
  // Welds lie inside the tile: the drips below them are one-sided, so a weld on the tile's
  // border would show where tiles meet.
  v = fract(v + 0.25f);
  int row = static_cast<int>(std::floor(v * courses));
  float shifted = u + 0.25f * static_cast<float>(row % 2);
  float weld = std::min(gridDistance(v, courses), gridDistance(shifted, 2));
  float ridge = 1.0f - smoothstep(0.002f, 0.007f, weld);
  float below = fract(v * courses) / courses;  // distance below the seam above, tile units
  below = 1.0f / courses - below;
  float drip = smoothstep(0.5f, 0.8f, valueNoise(u, 0.0f, 48, 1, 41)) * std::exp(-below * 9.0f);
  float spots = smoothstep(0.6f, 0.75f, fbm(u, v, 4, 5, 42));
  float pitting = fbm(u, v, 64, 2, 43);
  Sample s;
  s.mask = std::clamp(spots + drip * (0.6f + 0.4f * pitting), 0.0f, 1.0f);
  s.shade = 1.0f - 0.12f * s.mask + (pitting - 0.5f) * 0.1f;
  s.height = ridge + s.mask * (pitting - 0.5f) * 0.3f;
  return s;
}

// Cast concrete: broad stains, pores and a fine grain.
Sample concrete(float u, float v) {
  float stain = smoothstep(0.35f, 0.75f, fbm(u, v, 4, 4, 51));
  float pore = random01(static_cast<int>(u * 96.0f), static_cast<int>(v * 96.0f), 52) > 0.93f ? 1.0f : 0.0f;
  Sample s;
  s.mask = stain;
  s.shade = 1.0f - pore * 0.3f + (fbm(u, v, 48, 2, 53) - 0.5f) * 0.14f;
  s.height = -pore * 0.5f;
  return s;
}

// Laid slabs, two by two: each its own tone, dirt gathering in patches and along the joints.
Sample slabs(float u, float v) {
  const int cells = 2;
  float joint = groove(std::min(gridDistance(u, cells), gridDistance(v, cells)), 0.01f);
  float tone = random01(static_cast<int>(u * cells), static_cast<int>(v * cells), 61);
  Sample s;
  s.mask = std::clamp(smoothstep(0.45f, 0.8f, fbm(u, v, 6, 4, 62)) + joint * 0.8f, 0.0f, 1.0f);
  s.shade = 1.0f + (tone - 0.5f) * 0.16f + (fbm(u, v, 64, 2, 63) - 0.5f) * 0.16f - joint * 0.35f;
  s.height = 1.0f - joint;
  return s;
}

// One slab of yard concrete with dark oil stains soaked into it.
Sample oily(float u, float v) {
  float joint = groove(std::min(gridDistance(u, 1), gridDistance(v, 1)), 0.008f);
  float oil = smoothstep(0.52f, 0.68f, fbm(u, v, 3, 5, 71));
  float spill = smoothstep(0.7f, 0.8f, fbm(u, v, 12, 3, 72));
  Sample s;
  s.mask = std::clamp(oil * 0.9f + spill * 0.6f, 0.0f, 1.0f);
  s.shade = 1.0f + (fbm(u, v, 64, 2, 73) - 0.5f) * 0.2f - joint * 0.4f;
  s.height = 1.0f - joint;
  return s;
}

// Asphalt: dark aggregate in a fine grain, worn paler in broad patches, tar-sealed cracks.
Sample asphalt(float u, float v) {
  float grain = random01(static_cast<int>(u * 256.0f), static_cast<int>(v * 256.0f), 82);
  float aggregate = grain > 0.9f ? 0.16f : (grain < 0.1f ? -0.14f : 0.0f);
  // Cracks: a noise contour, kept only in short runs where a second noise allows it.
  float crack = (1.0f - smoothstep(0.0f, 0.006f, std::abs(fbm(u, v, 3, 4, 84) - 0.5f))) *
                smoothstep(0.6f, 0.7f, fbm(u, v, 2, 3, 85));
  Sample s;
  s.mask = smoothstep(0.45f, 0.8f, fbm(u, v, 4, 4, 81));
  s.shade = 1.0f + aggregate + (fbm(u, v, 16, 3, 83) - 0.5f) * 0.16f - crack * 0.25f;
  s.height = -crack * 0.5f;
  return s;
}

// Corrugated container walls: four trapezoid ribs across the tile, grime in patches.
Sample ribs(float u, float v) {
  float p = fract(u * 4.0f);
  float rib = smoothstep(0.08f, 0.2f, p) - smoothstep(0.58f, 0.7f, p);
  Sample s;
  s.mask = smoothstep(0.55f, 0.8f, fbm(u, v, 4, 4, 91)) * 0.8f;
  s.shade = 0.86f + 0.14f * rib + (fbm(u, v, 64, 2, 92) - 0.5f) * 0.06f;
  s.height = rib;
  return s;
}

// Tread plate: eight by eight raised bars, turned either way in a checker, and worn patches.
Sample plate(float u, float v) {
  const int cells = 8;
  int cu = static_cast<int>(u * cells), cv = static_cast<int>(v * cells);
  float x = fract(u * cells) - 0.5f, y = fract(v * cells) - 0.5f;
  float turn = (cu + cv) % 2 ? 1.0f : -1.0f;
  float a = (x + turn * y) * 0.7071f, b = (x - turn * y) * 0.7071f;
  float d = (a / 0.34f) * (a / 0.34f) + (b / 0.09f) * (b / 0.09f);
  Sample s;
  s.height = 1.0f - smoothstep(0.6f, 1.0f, d);
  s.mask = smoothstep(0.5f, 0.8f, fbm(u, v, 6, 4, 101));
  s.shade = 1.0f + (fbm(u, v, 32, 3, 102) - 0.5f) * 0.2f + s.height * 0.06f;
  return s;
}

// Four boards along u with gaps between them, a butt joint somewhere on each, and grain.
Sample planks(float u, float v) {
  const int boards = 4;
  int board = static_cast<int>(std::floor(v * boards));
  float joint = random01(board, 0, 111);
  float gap = std::min(gridDistance(v, boards), std::abs(fract(u - joint + 0.5f) - 0.5f));
  float seam = groove(gap, 0.012f);
  float tone = random01(board, 1, 112);
  float warp = fbm(u, v, 4, 3, 113);
  float grain = 0.5f + 0.5f * std::sin((v * boards * 7.0f + warp * 3.0f) * 6.2831853f);
  Sample s;
  s.mask = std::clamp(grain * 0.55f + tone * 0.45f, 0.0f, 1.0f);
  s.shade = 1.0f + (tone - 0.5f) * 0.22f - seam * 0.45f;
  s.height = 1.0f - seam;
  return s;
}

float radiusAt(float u, float v) { return 2.0f * std::hypot(u - 0.5f, v - 0.5f); }

// A noisy outline: the radius of a blob that wobbles with the angle around the centre.
float wobble(float u, float v, float base, float amount, uint32_t seed) {
  float angle = std::atan2(v - 0.5f, u - 0.5f) / 6.2831853f + 0.5f;
  return base + amount * (valueNoise(angle, 0.0f, 9, 1, seed) - 0.5f);
}

Sample holeConcrete(float u, float v) {
  float r = radiusAt(u, v);
  float crater = wobble(u, v, 0.62f, 0.35f, 121), hole = wobble(u, v, 0.16f, 0.06f, 122);
  float dust = fbm(u, v, 8, 3, 123);
  Sample s;
  float inHole = 1.0f - smoothstep(hole - 0.03f, hole + 0.03f, r);
  s.mask = std::max(inHole, (1.0f - smoothstep(crater * 0.55f, crater, r)) * (0.55f + 0.45f * dust));
  s.shade = (0.9f + 0.35f * dust) * (1.0f - inHole * 0.92f);
  s.height = -(1.0f - smoothstep(0.0f, crater, r));
  return s;
}

Sample holeMetal(float u, float v) {
  float r = radiusAt(u, v);
  float inHole = 1.0f - smoothstep(0.13f, 0.17f, r);
  float scraped = 1.0f - smoothstep(0.26f, 0.32f, wobble(u, v, r, 0.08f, 131));
  float soot = 1.0f - smoothstep(0.3f, 0.6f, r);
  Sample s;
  s.mask = std::max(scraped, soot * 0.55f);
  s.shade = inHole > 0.5f ? 0.08f : (scraped > 0.5f ? 1.7f : 0.45f);
  s.height = smoothstep(0.12f, 0.18f, r) * (1.0f - smoothstep(0.2f, 0.3f, r));
  return s;
}

// Splinters run along the grain (u), so the mark is long and ragged across it.
Sample holeWood(float u, float v) {
  float r = radiusAt(u, v);
  float stretched = 2.0f * std::hypot((u - 0.5f) * 0.8f, (v - 0.5f) * 2.2f);
  float splinter = smoothstep(0.45f, 0.6f, valueNoise(u, v, 5, 28, 141)) * (1.0f - smoothstep(0.4f, 0.9f, stretched));
  float inHole = 1.0f - smoothstep(0.11f, 0.15f, r);
  Sample s;
  s.mask = std::max(inHole, std::max(splinter, 1.0f - smoothstep(0.2f, 0.32f, stretched)));
  s.shade = inHole > 0.5f ? 0.1f : 1.35f + (fbm(u, v, 16, 2, 142) - 0.5f) * 0.3f;
  s.height = splinter * 0.6f - inHole;
  return s;
}

Sample scorch(float u, float v) {
  float r = radiusAt(u, v);
  float edge = fbm(u, v, 6, 4, 151);
  Sample s;
  s.mask = 1.0f - smoothstep(0.35f, 1.0f, r + (edge - 0.5f) * 0.55f);
  s.shade = 0.55f + 0.6f * fbm(u, v, 12, 3, 152) - (1.0f - smoothstep(0.0f, 0.5f, r)) * 0.3f;
  return s;
}

// A splat with a ragged edge and droplets thrown around it.
Sample blood(float u, float v) {
  float r = radiusAt(u, v);
  float splat = 1.0f - smoothstep(-0.04f, 0.04f, r - wobble(u, v, 0.52f, 0.4f, 161));
  float drops = 0.0f;
  for (int i = 0; i < 9; ++i) {
    float angle = random01(i, 0, 162) * 6.2831853f, dist = 0.22f + random01(i, 1, 162) * 0.2f;
    float size = 0.015f + random01(i, 2, 162) * 0.035f;
    float du = u - (0.5f + std::cos(angle) * dist), dv = v - (0.5f + std::sin(angle) * dist);
    drops = std::max(drops, 1.0f - smoothstep(size * 0.7f, size, std::hypot(du, dv)));
  }
  Sample s;
  s.mask = std::max(splat, drops);
  s.shade = 0.75f + 0.45f * fbm(u, v, 8, 3, 163) - (1.0f - smoothstep(0.0f, 0.4f, r)) * 0.2f;
  s.height = s.mask * 0.3f;
  return s;
}

Sample sampleOf(PatternKind kind, float u, float v) {
  switch (kind) {
    case PatternKind::None: return {};
    case PatternKind::Checker: return checker(u, v);
    case PatternKind::Stripes: return stripes(u, v);
    case PatternKind::Noise: return noise(u, v);
    case PatternKind::Brick: return brick(u, v);
    case PatternKind::Panels: return panels(u, v);
    case PatternKind::Rust: return rust(u, v);
    case PatternKind::Concrete: return concrete(u, v);
    case PatternKind::Slabs: return slabs(u, v);
    case PatternKind::Oily: return oily(u, v);
    case PatternKind::Asphalt: return asphalt(u, v);
    case PatternKind::Ribs: return ribs(u, v);
    case PatternKind::Plate: return plate(u, v);
    case PatternKind::Planks: return planks(u, v);
    case PatternKind::HoleConcrete: return holeConcrete(u, v);
    case PatternKind::HoleMetal: return holeMetal(u, v);
    case PatternKind::HoleWood: return holeWood(u, v);
    case PatternKind::Scorch: return scorch(u, v);
    case PatternKind::Blood: return blood(u, v);
  }
  return {};
}

// How steeply the height tilts the normal, per unit of height over one texel at 256 pixels.
float reliefGain(PatternKind kind) {
  switch (kind) {
    case PatternKind::Ribs: return 5.0f;
    case PatternKind::Panels: return 2.5f;
    case PatternKind::Brick: return 2.0f;
    case PatternKind::Planks: return 2.0f;
    case PatternKind::Plate: return 2.5f;
    case PatternKind::Rust: return 2.0f;
    case PatternKind::Slabs: return 1.2f;
    case PatternKind::Oily: return 1.0f;
    case PatternKind::Asphalt: return 0.8f;
    case PatternKind::Concrete: return 0.6f;
    case PatternKind::HoleConcrete: return 1.5f;
    case PatternKind::HoleMetal: return 2.0f;
    case PatternKind::HoleWood: return 1.0f;
    default: return 0.0f;
  }
}

uint8_t toByte(float x) { return static_cast<uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool ProceduralTexture::hasRelief(PatternKind kind) { return reliefGain(kind) > 0.0f; }

TextureImage ProceduralTexture::generate(PatternKind kind, int size) {
  size = std::max(size, 4);
  const bool decal = isDecal(kind);
  std::vector<Sample> samples(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      Sample s = sampleOf(kind, u, v);
      // Decals fade to nothing before the quad's edge, whatever their shape.
      if (decal) s.mask *= 1.0f - smoothstep(0.9f, 0.98f, std::max(std::abs(2 * u - 1), std::abs(2 * v - 1)));
      samples[static_cast<size_t>(y) * size + x] = s;
    }
  }
  // The gain is per texel at the reference size, so a smaller tile keeps the same look.
  const float gain = reliefGain(kind) * static_cast<float>(size) / static_cast<float>(kSize);
  auto heightAt = [&](int x, int y) {
    if (decal) {
      x = std::clamp(x, 0, size - 1);
      y = std::clamp(y, 0, size - 1);
    }
    return samples[static_cast<size_t>(wrap(y, size)) * size + wrap(x, size)].height;
  };
  TextureImage img;
  img.width = img.height = size;
  img.channels = 4;
  img.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Sample& s = samples[static_cast<size_t>(y) * size + x];
      float tiltU = -(heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5f * gain;
      float tiltV = -(heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5f * gain;
      uint8_t* p = &img.pixels[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = toByte(s.mask);
      p[1] = toByte(s.shade * 0.5f);
      p[2] = toByte(std::clamp(tiltU, -1.0f, 1.0f) * 0.5f + 0.5f);
      p[3] = toByte(std::clamp(tiltV, -1.0f, 1.0f) * 0.5f + 0.5f);
    }
  }
  return img;
}

}  // namespace engine
