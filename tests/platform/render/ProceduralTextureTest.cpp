/*
 * Checks generated pattern tiles through their raw RGBA bytes. The tests walk the pattern kinds by
 * number: the kinds before kFirstDecalPattern must repeat without a seam, while the later ones are
 * marks that fade out before their border. texel() does the indexing, and columnSteps() and
 * tilted() reduce a tile to the few numbers the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/ProceduralTexture.h"

namespace engine {
namespace {

constexpr int kTestSize = 64;

// Pixels are row-major with four bytes per texel: in a tile 64 wide, x 2, y 1, channel 3 is byte
// (64 + 2) * 4 + 3 = 267.
int texel(const TextureImage& img, int x, int y, int channel) {
  return img.pixels[(static_cast<size_t>(y) * img.width + x) * 4 + channel];
}

// Largest step of a channel between neighbouring columns (or rows) inside the tile, and the
// step across the seam where the tile meets its next copy.
struct Steps {
  int inside = 0;
  int seam = 0;
};

// With rows set, the walk goes down column i and compares neighbouring rows; otherwise it goes
// along row i. The width serves as the limit on both axes, so the tile has to be square.
Steps columnSteps(const TextureImage& img, int channel, bool rows) {
  Steps s;
  const int n = img.width;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j + 1 < n; ++j) {
      int a = rows ? texel(img, i, j, channel) : texel(img, j, i, channel);
      int b = rows ? texel(img, i, j + 1, channel) : texel(img, j + 1, i, channel);
      s.inside = std::max(s.inside, std::abs(a - b));
    }
    int first = rows ? texel(img, i, 0, channel) : texel(img, 0, i, channel);
    int last = rows ? texel(img, i, n - 1, channel) : texel(img, n - 1, i, channel);
    s.seam = std::max(s.seam, std::abs(first - last));
  }
  return s;
}

// Channels 2 and 3 both at 128 stand for an untilted normal, so a single texel that differs is
// enough to report relief.
bool tilted(const TextureImage& img) {
  for (size_t i = 0; i < img.pixels.size(); i += 4)
    if (img.pixels[i + 2] != 128 || img.pixels[i + 3] != 128) return true;
  return false;
}

TEST(ProceduralTexture, EveryKindHasAContentNameAndAStableTile) {
  for (int k = 0; k < kPatternKindCount; ++k) {
    const auto kind = static_cast<PatternKind>(k);
    SCOPED_TRACE(patternKindName(kind));
    EXPECT_EQ(patternKindFromName(patternKindName(kind)), kind);
    TextureImage a = ProceduralTexture::generate(kind, kTestSize);
    EXPECT_EQ(a.width, kTestSize);
    EXPECT_EQ(a.channels, 4);
    ASSERT_EQ(a.pixels.size(), static_cast<size_t>(kTestSize * kTestSize * 4));
    EXPECT_EQ(a.pixels, ProceduralTexture::generate(kind, kTestSize).pixels);
    // Relief only where it was asked for: flat kinds keep the normal as it is.
    EXPECT_EQ(tilted(a), ProceduralTexture::hasRelief(kind));
  }
}

TEST(ProceduralTexture, SurfaceTilesRepeatWithoutASeam) {
  for (int k = 1; k < static_cast<int>(kFirstDecalPattern); ++k) {
    const auto kind = static_cast<PatternKind>(k);
    SCOPED_TRACE(patternKindName(kind));
    TextureImage img = ProceduralTexture::generate(kind, kTestSize);
    for (int channel = 0; channel < 4; ++channel) {
      for (bool rows : {false, true}) {
        Steps s = columnSteps(img, channel, rows);
        // The seam may step as far as the tile already does inside. The floor of 2 keeps a nearly
        // flat channel from failing on rounding: with an inside step of 0, a seam of 2 passes and
        // 3 fails.
        EXPECT_LE(s.seam, std::max(s.inside, 2)) << "channel " << channel << (rows ? " rows" : " columns");
      }
    }
  }
}

TEST(ProceduralTexture, MarksCoverTheirMiddleAndNothingAtTheBorder) {
  for (int k = static_cast<int>(kFirstDecalPattern); k < kPatternKindCount; ++k) {
    const auto kind = static_cast<PatternKind>(k);
    SCOPED_TRACE(patternKindName(kind));
    ASSERT_TRUE(ProceduralTexture::isDecal(kind));
    TextureImage img = ProceduralTexture::generate(kind, kTestSize);
    // Channel 0 is the mark's coverage: nearly full at texel (32, 32), exactly zero along the four
    // edges.
    EXPECT_GT(texel(img, kTestSize / 2, kTestSize / 2, 0), 200);
    for (int i = 0; i < kTestSize; ++i) {
      EXPECT_EQ(texel(img, i, 0, 0), 0);
      EXPECT_EQ(texel(img, i, kTestSize - 1, 0), 0);
      EXPECT_EQ(texel(img, 0, i, 0), 0);
      EXPECT_EQ(texel(img, kTestSize - 1, i, 0), 0);
    }
  }
  // A bullet hole is dark in its middle, whatever the surface.
  for (PatternKind hole : {PatternKind::HoleConcrete, PatternKind::HoleMetal, PatternKind::HoleWood}) {
    TextureImage img = ProceduralTexture::generate(hole, kTestSize);
    EXPECT_LT(texel(img, kTestSize / 2, kTestSize / 2, 1), 40) << patternKindName(hole);
  }
}

}  // namespace
}  // namespace engine
