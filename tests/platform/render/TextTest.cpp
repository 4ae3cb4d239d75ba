/*
 * Checks text layout, the glyph atlas, UTF-8 decoding and the texture store on the CPU side, with
 * no window. The atlas rasterises glyphs into a texture of the store on demand, and DrawList2D
 * turns them into quads that the tests count by their vertices.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList2D.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Utf8.h"

namespace engine {
namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A texture of 256 by 256 is small enough for one test to overfill it.
    atlas_ = GlyphAtlas::create(store_, GF_FONT_PATH, &error, 256);
    ASSERT_TRUE(atlas_) << error;
  }
  TextureStore store_;
  std::unique_ptr<GlyphAtlas> atlas_;
};

TEST_F(Text, MeasuresHeadlessAndScalesWithSize) {
  glm::vec2 small = atlas_->measure("Play", 20);
  glm::vec2 big = atlas_->measure("Play", 40);
  EXPECT_GT(small.x, 20.0f);
  EXPECT_NEAR(big.x / small.x, 2.0f, 0.15f);
  EXPECT_NEAR(atlas_->measure("Play\nPlay", 20).y, 2.0f * small.y, 1e-3f);
  EXPECT_FLOAT_EQ(atlas_->measure("", 20).x, 0.0f);
  EXPECT_EQ(store_.size(atlas_->textureId()), glm::ivec2(256));
}

TEST_F(Text, DrawsOneTexturedQuadPerVisibleGlyphAlignedToTheAnchor) {
  DrawList2D list;
  list.quad({0, 0}, {10, 10}, glm::vec4(1.0f));
  glm::vec2 size = list.text(*atlas_, "A B", {100.0f, 50.0f}, 24, glm::vec4(1.0f), TextAlign::Right);
  ASSERT_EQ(list.commands().size(), 2u) << "plain quad, then one run for the atlas";
  EXPECT_EQ(list.commands()[1].texture, atlas_->textureId());
  // Six vertices per quad: two visible letters make 12. The plain quad holds vertices 0 to 5, so
  // the loop below starts at 6.
  EXPECT_EQ(list.commands()[1].vertexCount, 12u) << "the space has no quad";
  float right = 0.0f;
  for (uint32_t i = 6; i < list.vertices().size(); ++i) right = std::max(right, list.vertices()[i].position.x);
  // With right alignment the anchor x is where the text ends; the slack allows for the gap between
  // a glyph's ink and its advance.
  EXPECT_NEAR(right, 100.0f, 3.0f);
  EXPECT_NEAR(size.x, atlas_->measure("A B", 24).x, 1e-3f);
}

TEST_F(Text, AFullAtlasDropsGlyphsThenStartsAfresh) {
  std::string many;
  for (char c = 'A'; c <= 'Z'; ++c) many += c;
  atlas_->measure(many, 120);  // far more than 256x256 holds
  const Glyph& dropped = atlas_->glyph(U'Z', 120);
  EXPECT_EQ(dropped.size, glm::vec2(0.0f));
  EXPECT_GT(dropped.advance, 0.0f) << "layout still advances";
  // Ending the frame makes room again, so the same glyph now gets a real size.
  atlas_->endFrame();
  EXPECT_GT(atlas_->glyph(U'Z', 120).size.x, 0.0f);
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
  // Two bytes carry 5 + 6 bits: C3 A9 gives 3 * 64 + 41 = 233, which is U+00E9.
  EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"a\u00e9\u20ac");
  EXPECT_EQ(decodeUtf8("\xC3"), U"\ufffd");
  // FF can never begin a sequence, so it is replaced alone and the x after it survives.
  EXPECT_EQ(decodeUtf8("\xFFx"), U"\ufffdx");
}

TEST(TextureStore, MissingImageFileIsAnErrorNotACrash) {
  TextureStore store;
  std::string error;
  // Id 0 means no texture, and looking up an unknown id gives null or a zero size.
  EXPECT_EQ(store.load("/nonexistent/a.png", &error), 0u);
  EXPECT_NE(error.find("/nonexistent/a.png"), std::string::npos);
  EXPECT_EQ(store.get(0), nullptr);
  EXPECT_EQ(store.size(42), glm::ivec2(0));
}

}  // namespace
}  // namespace engine
