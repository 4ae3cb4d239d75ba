// Painted tiles kept on disk: read back exactly as painted, and a damaged, cut or foreign file
// is painted again and written over, never used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/SurfaceTileCache.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty, not yet created folder under the test temp directory and removes it
// afterwards, so whatever a test finds there was written by its own cache.
class SurfaceTileCacheTest : public ::testing::Test {
 protected:
  fs::path dir = fs::path(::testing::TempDir()) / "surface_tiles";
  // Clearing before the test as well as after it covers a run that ended before TearDown; a tile
  // left from it would make the first find succeed.
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  static std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

constexpr int kSize = 32;
const PatternKind kKind = static_cast<PatternKind>(3);

TEST_F(SurfaceTileCacheTest, AStoredTileReadsBackAsPainted) {
  SurfaceTileCache cache(dir);
  const TextureImage painted = ProceduralTexture::generate(kKind, kSize);
  // A lookup before the first tile call has to miss, which shows that the later hit comes from
  // what tile stored.
  EXPECT_FALSE(cache.find(kKind, kSize));
  const TextureImage first = cache.tile(kKind, kSize);
  EXPECT_EQ(first.pixels, painted.pixels);
  const std::optional<TextureImage> again = cache.find(kKind, kSize);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels, painted.pixels);
  EXPECT_FALSE(cache.find(kKind, kSize * 2)) << "another size is another tile";
}

TEST_F(SurfaceTileCacheTest, ADamagedFileIsPaintedAgainAndWrittenOver) {
  SurfaceTileCache cache(dir);
  const TextureImage painted = cache.tile(kKind, kSize);
  const fs::path file = cache.fileFor(kKind, kSize);
  const std::string good = bytesOf(file);
  // Four kinds of damage: cut in half, same length but all 'x', the first 20 bytes kept with zeros
  // after them, and empty. Each pass ends by checking that the good bytes are back, so the next
  // starts from an intact file.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string(good.size(), 'x'),
                                 good.substr(0, 20) + std::string(good.size() - 20, '\0'), std::string()}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
    // The lookup must precede the tile call, because tile repairs the file.
    EXPECT_FALSE(cache.find(kKind, kSize));
    EXPECT_EQ(cache.tile(kKind, kSize).pixels, painted.pixels);
    EXPECT_EQ(bytesOf(file), good) << "written over";
  }
  // Another kind's sealed file under this kind's name is foreign.
  const TextureImage otherKind = cache.tile(PatternKind(4), kSize);
  // The copied file is undamaged, so a refusal can come only from its belonging to another kind.
  fs::copy_file(cache.fileFor(PatternKind(4), kSize), file, fs::copy_options::overwrite_existing);
  EXPECT_FALSE(cache.find(kKind, kSize));
  EXPECT_NE(otherKind.pixels, painted.pixels);
}

TEST(SurfaceTileCacheNowhere, WithoutAFolderItOnlyPaints) {
  SurfaceTileCache cache{fs::path()};
  EXPECT_EQ(cache.tile(kKind, kSize).pixels, ProceduralTexture::generate(kKind, kSize).pixels);
  EXPECT_FALSE(cache.find(kKind, kSize));
}

}  // namespace
}  // namespace engine::test
