/*
 * Checks how a list of draw items becomes batches over one shared instance array. build drops
 * masked and fully faded items, then sorts the rest into opaque, blended, decal and outline lists,
 * whose batches point into the instances by first index and count. Opaque items may be grouped
 * freely by mesh, while blended items are ordered by distance from the eye and decals keep their
 * submission order. instanceOf packs the per-item data, so different materials can share a draw.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawBatcher.h"

namespace engine {
namespace {

// z sets both the position and the width, so items at different depths also differ in size.
// Batching therefore has to work across sizes, and z identifies an item in the output.
DrawItem item(MeshKind kind, const MaterialDesc* m, float z, uint8_t layer = 0) {
  DrawItem d;
  d.shape = {kind, glm::vec3(1.0f + z, 2.0f, 1.0f)};
  d.world = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, z));
  d.material = m;
  d.layer = layer;
  return d;
}

TEST(DrawBatcher, ALevelOfThousandsOfPrimitivesNeedsOneDrawPerMesh) {
  MaterialDesc lit, patterned, unlit;
  patterned.pattern.kind = PatternKind::Checker;
  unlit.shader = ShaderKind::Unlit;
  const MaterialDesc* mats[] = {&lit, &patterned, &unlit};
  const MeshKind kinds[] = {MeshKind::Box, MeshKind::Ramp, MeshKind::Cylinder, MeshKind::Plane};
  std::vector<DrawItem> items;
  // 4 and 3 share no factor, so all twelve pairings of mesh and material occur, in 50 sizes. Four
  // batches can only come out if neither material nor size splits a batch.
  for (int i = 0; i < 4000; ++i) items.push_back(item(kinds[i % 4], mats[i % 3], static_cast<float>(i % 50)));
  BatchList out;
  DrawBatcher::build(items, ~0u, glm::vec3(0.0f), out);
  EXPECT_EQ(out.opaque.size(), 4u);
  EXPECT_EQ(out.instances.size(), 4000u);
  uint32_t total = 0;
  for (const auto& b : out.opaque) total += b.count;
  EXPECT_EQ(total, 4000u);
}

TEST(DrawBatcher, CullingMaskLayersAndBlendedOrder) {
  MaterialDesc solid, glass, faded;
  glass.shader = ShaderKind::Transparent;
  glass.colour.a = 0.5f;
  faded.shader = ShaderKind::Fade;
  // A fade of zero brings the alpha to zero, so this item should add no instance to the blended
  // list.
  faded.setFloat("_Fade", 0.0f);
  std::vector<DrawItem> items = {item(MeshKind::Box, &solid, 1.0f, 0), item(MeshKind::Box, &solid, 2.0f, 8),
                                 item(MeshKind::Sphere, &glass, 3.0f), item(MeshKind::Sphere, &glass, 9.0f),
                                 item(MeshKind::Box, &faded, 5.0f)};
  // The outlined box is expected twice, once in the opaque batch and once in the outline list.
  items[0].outline = true;
  BatchList out;
  // The mask has one bit per layer. Clearing bit 8 removes the second box and leaves layer 0
  // visible.
  DrawBatcher::build(items, ~(1u << 8), glm::vec3(0.0f), out);
  ASSERT_EQ(out.opaque.size(), 1u);
  EXPECT_EQ(out.opaque[0].count, 1u) << "layer 8 is masked out";
  ASSERT_EQ(out.outlines.size(), 1u);
  EXPECT_GT(out.outlines[0].outlineWidth, 0.0f);
  ASSERT_EQ(out.blended.size(), 1u) << "a fully faded item is skipped";
  ASSERT_EQ(out.blended[0].count, 2u);
  // first is an offset into the shared instances, not into the batch. With the eye at the origin,
  // the sphere at z = 9 must precede the one at z = 3, though it was submitted later.
  const auto& far = out.instances[out.blended[0].first];
  const auto& near = out.instances[out.blended[0].first + 1];
  EXPECT_GT(far.model[3].z, near.model[3].z) << "blended items go back to front";
  EXPECT_FLOAT_EQ(far.colour.a, 0.5f);
}

TEST(DrawBatcher, InstanceCarriesScaleAndMaterialProperties) {
  MaterialDesc m;
  m.shader = ShaderKind::Unlit;
  m.pattern = {PatternKind::Stripes, {0, 0, 1, 1}, 3.0f, 0.5f};
  m.setFloat("_Emission", 0.8f);
  m.setTextureOffset("_MainTex", {0.25f, 0.5f});
  DrawItem d;
  d.shape = {MeshKind::Box, {2.0f, 3.0f, 4.0f}};
  d.material = &m;
  MeshInstance inst = DrawBatcher::instanceOf(d);
  // The unit box's corner sits at 0.5 on each axis, so the size (2, 3, 4) must be baked into the
  // model matrix to give (1, 1.5, 2).
  EXPECT_EQ(glm::vec3(inst.model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)), glm::vec3(1.0f, 1.5f, 2.0f));
  // The four slots hold the pattern's kind, scale and strength, then the emission value.
  EXPECT_EQ(inst.pattern, glm::vec4(static_cast<float>(PatternKind::Stripes), 3.0f, 0.5f, 0.8f));
  EXPECT_EQ(glm::vec2(inst.surface), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(inst.surface.w, 0.0f) << "unlit";
  d.material = nullptr;  // a renderer with no material draws the default, not a crash
  EXPECT_EQ(DrawBatcher::instanceOf(d).colour, glm::vec4(1.0f));
}

TEST(DrawBatcher, MarksDrawInOneBatchOfTheirOwnInTheOrderTheyCame) {
  MaterialDesc hole, blood, glass, wall;
  hole.shader = blood.shader = ShaderKind::Decal;
  hole.pattern.kind = PatternKind::HoleConcrete;
  blood.pattern.kind = PatternKind::Blood;
  blood.setFloat("_Fade", 0.5f);
  glass.shader = ShaderKind::Transparent;
  // The marks are submitted at depths 2, 9 and 4. Sorting by distance would give 9, 4, 2, so
  // finding 2 and then 9 proves that they were left alone.
  std::vector<DrawItem> items = {item(MeshKind::Box, &wall, 1.0f), item(MeshKind::Quad, &hole, 2.0f),
                                 item(MeshKind::Quad, &glass, 3.0f), item(MeshKind::Quad, &blood, 9.0f),
                                 item(MeshKind::Quad, &hole, 4.0f)};
  BatchList out;
  DrawBatcher::build(items, ~0u, glm::vec3(0.0f), out);
  ASSERT_EQ(out.decals.size(), 1u);
  ASSERT_EQ(out.decals[0].count, 3u);
  EXPECT_EQ(out.decals[0].blend, BlendMode::Alpha);
  EXPECT_EQ(out.opaque.size(), 1u) << "marks cast no shadow: the shadow pass draws only opaque batches";
  EXPECT_EQ(out.blended.size(), 1u);
  // One opaque, one blended and one decal batch.
  EXPECT_EQ(out.drawCount(), 3u);
  // Newer marks lie over older ones: scene order, not distance.
  const MeshInstance* first = &out.instances[out.decals[0].first];
  EXPECT_FLOAT_EQ(first[0].model[3].z, 2.0f);
  EXPECT_FLOAT_EQ(first[1].model[3].z, 9.0f);
  EXPECT_FLOAT_EQ(first[1].colour.a, 0.5f);
  EXPECT_FLOAT_EQ(first[1].pattern.x, static_cast<float>(PatternKind::Blood));
  EXPECT_GT(first[1].surface.w, 0.5f) << "marks are lit like the surface under them";
}

}  // namespace
}  // namespace engine
