/*
 * Generates vertices and indices for primitive shapes centred on the origin. Flat shapes are put
 * together from faces with one normal each; round ones revolve a profile of rings about the y
 * axis, and the cylinder adds two discs as lids. Both routes end in addTriangle, which reads back
 * the vertices it is given, so they must be appended before the triangles that use them. Winding
 * is settled there from the normals, so corner lists may run round a face in either direction as
 * long as the normal is right.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kHalfPi = 1.57079632679489661923f;

// Appends a triangle, turning it so that its winding agrees with the vertex normals;
// degenerate triangles (at sphere poles) are dropped.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const auto& va = m.vertices[a];
  const auto& vb = m.vertices[b];
  const auto& vc = m.vertices[c];
  // The cross product is twice the area long, so the limit drops triangles whose doubled area is
  // below 1e-7. A box with one zero extent loses its four collapsed faces this way, though their
  // vertices stay.
  glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  if (glm::dot(face, face) < 1e-14f) return;
  // Swapping two corners reverses the winding. The first three corners of plane() give a face
  // vector along -y against a normal of +y, so they are swapped.
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t addVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A flat polygon (3 or 4 corners in order around its edge) with one normal.
void addFace(MeshData& m, std::initializer_list<glm::vec3> corners, const glm::vec3& normal) {
  // There are four entries and the face is split along its first-to-third diagonal, so corners
  // must number 3 or 4 and form a convex outline.
  static const glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  uint32_t first = static_cast<uint32_t>(m.vertices.size());
  int i = 0;
  // Each face gets its own vertices, even where corners coincide, so that edges stay hard.
  for (const auto& c : corners) addVertex(m, c, normal, kUv[i++]);
  addTriangle(m, first, first + 1, first + 2);
  if (corners.size() == 4) addTriangle(m, first, first + 2, first + 3);
}

// One ring of a revolved shape; the whole ring shares the same texture v.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;  // (radial, vertical)
  float v;
};

// Revolves a profile about the y axis; x and z radii scale separately for elliptic shapes.
void lathe(MeshData& m, const std::vector<ProfilePoint>& profile, int slices, float sx, float sz) {
  uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (const auto& p : profile) {
    // The last column repeats the first position but with u = 1 instead of 0; without it the
    // texture would run backwards across the final slice. 24 slices make 25 vertices per ring.
    for (int s = 0; s <= slices; ++s) {
      float a = kTwoPi * static_cast<float>(s) / static_cast<float>(slices);
      float c = std::cos(a), sn = std::sin(a);
      glm::vec3 pos(p.radius * c * sx, p.y, p.radius * sn * sz);
      // Normals of a scaled surface scale by the inverse of the stretch.
      glm::vec3 n(p.normal.x * c / std::max(sx, 1e-6f), p.normal.y, p.normal.x * sn / std::max(sz, 1e-6f));
      // Dividing by the stretch changes the length, so the normal is normalised again. With x
      // stretched by 2, a radial (0.71, 0, 0.71) becomes (0.35, 0, 0.71) and then (0.45, 0, 0.89).
      addVertex(m, pos, glm::normalize(n), {static_cast<float>(s) / static_cast<float>(slices), p.v});
    }
  }
  uint32_t row = static_cast<uint32_t>(slices + 1);
  for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(slices); ++s) {
      // a and b are neighbours on one ring, c and d the same columns on the next. In an empty mesh
      // with 24 slices, ring 1 and slice 2 give 27, 28, 52 and 53.
      uint32_t a = first + r * row + s, b = a + 1, c = a + row, d = c + 1;
      addTriangle(m, a, b, d);
      addTriangle(m, a, d, c);
    }
  }
}

// A fan with its own rim vertices, because the lid needs a flat normal where the side wall has a
// radial one. ny is 1 or -1 and decides which way the disc faces.
void disc(MeshData& m, float y, float rx, float rz, float ny, int slices) {
  glm::vec3 n(0.0f, ny, 0.0f);
  uint32_t centre = addVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
  for (int s = 0; s <= slices; ++s) {
    float a = kTwoPi * static_cast<float>(s) / static_cast<float>(slices);
    addVertex(m, {std::cos(a) * rx, y, std::sin(a) * rz}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < slices; ++s)
    addTriangle(m, centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s));
}

// Quarter-circle rings of a hemisphere from its pole to its equator.
void hemisphereProfile(std::vector<ProfilePoint>& out, float radius, float centreY, float sign,
                       int rings, float v0, float v1) {
  for (int i = 0; i <= rings; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rings);
    float phi = kHalfPi * (1.0f - t);  // pole -> equator
    // The point on the unit circle serves both as the position, once scaled by radius, and as the
    // normal.
    float r = std::cos(phi), y = std::sin(phi);
    out.push_back({radius * r, centreY + sign * radius * y, {r, sign * y}, v0 + (v1 - v0) * t});
  }
}

}  // namespace

MeshData MeshBuilder::build(const MeshShape& shape, int segments) {
  // Three slices are the fewest that enclose a volume. Only this entry point clamps; direct
  // callers of the round shapes must pass a sensible count.
  segments = std::clamp(segments, 3, 256);
  switch (shape.kind) {
    case MeshKind::Box: return box(shape.size);
    case MeshKind::Ramp: return ramp(shape.size);
    case MeshKind::Cylinder: return cylinder(shape.size, segments);
    case MeshKind::Sphere: return sphere(shape.size, segments);
    case MeshKind::Capsule: return capsule(shape.size.x, shape.size.y, segments);
    case MeshKind::Plane: return plane({shape.size.x, shape.size.z});
    case MeshKind::Quad: return quad({shape.size.x, shape.size.y});
  }
  return box(shape.size);
}

MeshData MeshBuilder::box(const glm::vec3& size) {
  MeshData m;
  glm::vec3 h = size * 0.5f;
  float x = h.x, y = h.y, z = h.z;
  addFace(m, {{x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}}, {1, 0, 0});
  addFace(m, {{-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z}}, {-1, 0, 0});
  addFace(m, {{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}}, {0, 1, 0});
  addFace(m, {{-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}}, {0, -1, 0});
  addFace(m, {{x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}}, {0, 0, 1});
  addFace(m, {{-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}}, {0, 0, -1});
  return m;
}

MeshData MeshBuilder::ramp(const glm::vec3& size) {
  MeshData m;
  glm::vec3 h = size * 0.5f;
  float x = h.x, y = h.y, z = h.z;
  addFace(m, {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}}, {0, -1, 0});
  addFace(m, {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}}, {0, 0, 1});
  // The slope runs along (0, size.y, size.z), and this vector is perpendicular to it. Size (1, 3,
  // 4) gives (0, 0.8, -0.6). The two sizes must not both be zero, as the vector would have no
  // length.
  glm::vec3 slope = glm::normalize(glm::vec3(0.0f, size.z, -size.y));
  addFace(m, {{-x, -y, -z}, {-x, y, z}, {x, y, z}, {x, -y, -z}}, slope);
  addFace(m, {{x, -y, -z}, {x, y, z}, {x, -y, z}}, {1, 0, 0});
  addFace(m, {{-x, -y, -z}, {-x, -y, z}, {-x, y, z}}, {-1, 0, 0});
  return m;
}

MeshData MeshBuilder::cylinder(const glm::vec3& size, int segments) {
  MeshData m;
  float hy = size.y * 0.5f;
  // Two rings are enough for a straight wall. The radius of 0.5 turns the diameters size.x and
  // size.z into radii when lathe scales it.
  lathe(m, {{0.5f, -hy, {1, 0}, 0.0f}, {0.5f, hy, {1, 0}, 1.0f}}, segments, size.x, size.z);
  disc(m, hy, size.x * 0.5f, size.z * 0.5f, 1.0f, segments);
  disc(m, -hy, size.x * 0.5f, size.z * 0.5f, -1.0f, segments);
  return m;
}

MeshData MeshBuilder::sphere(const glm::vec3& size, int segments) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  // Latitude spans half the angle that the slices do, so half as many rings keep the cells even;
  // two is the least that gives an equator.
  int rings = std::max(2, segments / 2);
  for (int i = 0; i <= rings; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rings);
    float phi = kHalfPi - t * 2.0f * kHalfPi;  // +90 .. -90 degrees
    float r = std::cos(phi), y = std::sin(phi);
    // Only y is scaled here, with its normal divided to match, because lathe does the same for x
    // and z.
    profile.push_back({0.5f * r, 0.5f * y * size.y, {r, y / std::max(size.y, 1e-6f)}, 1.0f - t});
  }
  lathe(m, profile, segments, size.x, size.z);
  return m;
}

MeshData MeshBuilder::capsule(float diameter, float height, int segments) {
  MeshData m;
  float r = diameter * 0.5f;
  // Diameter 1 and height 2 put the cap centres at 0.5 and -0.5 and the tips at 1 and -1. A height
  // below the diameter gives 0, and the result is a sphere.
  float half = std::max(height * 0.5f - r, 0.0f);
  int rings = std::max(2, segments / 4);
  std::vector<ProfilePoint> profile;
  hemisphereProfile(profile, r, half, 1.0f, rings, 1.0f, 0.75f);
  std::vector<ProfilePoint> bottom;
  hemisphereProfile(bottom, r, -half, -1.0f, rings, 0.0f, 0.25f);
  // Reversed so that the profile runs from top pole to bottom pole. The straight wall appears when
  // lathe joins the two equator rings, covering v from 0.75 to 0.25.
  profile.insert(profile.end(), bottom.rbegin(), bottom.rend());
  lathe(m, profile, segments, 1.0f, 1.0f);
  return m;
}

MeshData MeshBuilder::plane(const glm::vec2& size) {
  MeshData m;
  float x = size.x * 0.5f, z = size.y * 0.5f;
  addFace(m, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, {0, 1, 0});
  return m;
}

MeshData MeshBuilder::quad(const glm::vec2& size) {
  MeshData m;
  float x = size.x * 0.5f, y = size.y * 0.5f;
  addFace(m, {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, {0, 0, -1});
  return m;
}

}  // namespace engine
