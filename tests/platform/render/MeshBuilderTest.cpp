/*
 * Checks generated meshes by geometry instead of by stored vertex lists. A table of convex solids
 * drives two tests, one for counts, normals and winding and one for the bounding size, while the
 * flat shapes are checked for the side they face. The MeshShape tests cover the step before
 * building: canonicalShape splits a requested shape into a unit mesh and a scale, and meshKey
 * tells which shapes can share that mesh.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

// Expected counts follow from the tessellation. A sphere of 12 rings and 24 segments has 13 * 25 =
// 325 vertices, since the seam column is doubled, and 24 * 12 * 2 - 48 = 528 triangles, since the
// rows at the poles need one triangle per segment, not two. The inside point must lie strictly
// within the solid: the ramp's is moved off the origin, which would fall on the slope of a centred
// ramp.
struct ShapeCase {
  const char* name;
  MeshShape shape;
  glm::vec3 inside;  // a point inside the (convex) solid
  size_t vertices;
  size_t triangles;
};

// 24 segments: 12 sphere rings, 6 rings per capsule cap.
const ShapeCase kSolids[] = {
    {"box", {MeshKind::Box, {2.0f, 1.0f, 3.0f}}, {0, 0, 0}, 24, 12},
    {"ramp", {MeshKind::Ramp, {1.0f, 1.0f, 2.0f}}, {0.0f, -0.2f, 0.3f}, 18, 8},
    {"cylinder", {MeshKind::Cylinder, {1.0f, 2.0f, 1.0f}}, {0, 0, 0}, 2 * 25 + 2 * 26, 48 + 2 * 24},
    {"sphere", {MeshKind::Sphere, {1.0f, 1.0f, 1.0f}}, {0, 0, 0}, 13 * 25, 24 * 12 * 2 - 2 * 24},
    {"capsule", {MeshKind::Capsule, {0.6f, 2.0f, 0.6f}}, {0, 0, 0}, 14 * 25, 13 * 24 * 2 - 2 * 24},
};

TEST(MeshBuilder, ClosedSolidsFaceOutwardAndWindWithTheirNormals) {
  for (const auto& c : kSolids) {
    SCOPED_TRACE(c.name);
    MeshData m = MeshBuilder::build(c.shape);
    EXPECT_EQ(m.vertices.size(), c.vertices);
    EXPECT_EQ(m.triangleCount(), c.triangles);
    // This has to stop the test on failure, because the winding loop below uses the indices to
    // read vertices.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const auto& v : m.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // In a convex solid, the direction from an inside point to a surface point never opposes the
      // outward normal, so a negative or zero product means a flipped normal.
      EXPECT_GT(glm::dot(v.normal, v.position - c.inside), 0.0f);
    }
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const auto& a = m.vertices[m.indices[t]];
      const auto& b = m.vertices[m.indices[t + 1]];
      const auto& d = m.vertices[m.indices[t + 2]];
      // The cross product's direction depends on the corner order. Comparing it with the summed
      // vertex normals catches a reversed triangle, and a degenerate one too, as its product is
      // zero.
      glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
      EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(MeshBuilder, SolidsFillTheirSize) {
  for (const auto& c : kSolids) {
    SCOPED_TRACE(c.name);
    MeshData m = MeshBuilder::build(c.shape);
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    glm::vec3 extent = hi - lo;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(extent[i], c.shape.size[i], 1e-4f);
  }
}

TEST(MeshBuilder, FlatShapesFaceTheirDocumentedSide) {
  MeshData plane = MeshBuilder::build({MeshKind::Plane, {4.0f, 1.0f, 2.0f}});
  MeshData quad = MeshBuilder::build({MeshKind::Quad, {1.0f, 3.0f, 1.0f}});
  ASSERT_EQ(plane.triangleCount(), 2u);
  ASSERT_EQ(quad.triangleCount(), 2u);
  for (const auto& v : plane.vertices) {
    EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(std::abs(v.position.x), 2.0f);
    EXPECT_FLOAT_EQ(std::abs(v.position.z), 1.0f);
  }
  for (const auto& v : quad.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
  const auto& q = quad.vertices;
  // The stored normals could be right while the indices wind the other way, so the facing is
  // worked out again from the first triangle's corners.
  glm::vec3 face = glm::cross(q[quad.indices[1]].position - q[quad.indices[0]].position,
                              q[quad.indices[2]].position - q[quad.indices[0]].position);
  EXPECT_LT(face.z, 0.0f);
}

TEST(MeshShape, SizesShareUnitMeshesExceptCapsuleProportions) {
  // Equal keys mean that two requested shapes can draw from one mesh and differ only in scale.
  auto key = [](MeshShape s) { return meshKey(canonicalShape(s).unit); };
  EXPECT_EQ(key({MeshKind::Box, {1, 2, 3}}), key({MeshKind::Box, {7, 0.5f, 2}}));
  EXPECT_NE(key({MeshKind::Box, {1, 1, 1}}), key({MeshKind::Ramp, {1, 1, 1}}));
  // Non-uniform scaling would distort the round caps, so a capsule's height-to-width ratio is part
  // of its key. 2 / 0.5 and 4 / 1 are both 4 and share a mesh; 1 / 0.5 is 2 and doesn't.
  EXPECT_EQ(key({MeshKind::Capsule, {0.5f, 2.0f, 0.5f}}), key({MeshKind::Capsule, {1.0f, 4.0f, 1.0f}}));
  EXPECT_NE(key({MeshKind::Capsule, {0.5f, 2.0f, 0.5f}}), key({MeshKind::Capsule, {0.5f, 1.0f, 0.5f}}));
  CanonicalShape c = canonicalShape({MeshKind::Capsule, {0.5f, 2.0f, 0.5f}});
  // The width becomes a uniform scale of 0.5, leaving a unit height of 2 / 0.5 = 4.
  EXPECT_EQ(c.scale, glm::vec3(0.5f));
  EXPECT_FLOAT_EQ(c.unit.size.y, 4.0f);
  // A capsule shorter than its width is a sphere, not an inverted shape.
  EXPECT_FLOAT_EQ(canonicalShape({MeshKind::Capsule, {1.0f, 0.2f, 1.0f}}).unit.size.y, 1.0f);
}

TEST(MeshShape, NamesRoundTrip) {
  for (MeshKind k : {MeshKind::Box, MeshKind::Ramp, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Capsule,
                     MeshKind::Plane, MeshKind::Quad})
    EXPECT_EQ(meshKindFromName(meshKindName(k)), k);
  // An extra name is accepted on reading, so several names may map to one kind; an unknown name
  // gives an empty result.
  EXPECT_EQ(meshKindFromName("wedge"), MeshKind::Ramp);
  EXPECT_FALSE(meshKindFromName("torus"));
}

}  // namespace
}  // namespace engine
