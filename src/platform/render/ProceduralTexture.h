#pragma once
#include "platform/render/MaterialDesc.h"
#include "platform/render/TextureStore.h"

namespace engine {

/// Paints the tiles of the surface patterns on the CPU, once, for the lit shader to sample.
/// Texels are RGBA8: red blends the base colour towards the pattern's second colour (for the
/// decal kinds it is their coverage), green shades the albedo (128 keeps it, 255 doubles it),
/// blue and alpha tilt the normal along the tile's u and v (128 is flat). Surface tiles wrap
/// without a seam; decal tiles are clear along their border.
class ProceduralTexture {
 public:
  static constexpr int kSize = 256;

  /// The tile of `kind`, `size` pixels square (a power of two); None gives a plain tile.
  /// The same kind and size always give the same pixels.
  static TextureImage generate(PatternKind kind, int size = kSize);
  /// True for the kinds whose tile tilts the normal (ribs, panels, brick, planks, ...).
  static bool hasRelief(PatternKind kind);
  static bool isDecal(PatternKind kind) { return kind >= kFirstDecalPattern; }
};

}  // namespace engine
