/*
 * Turns shape descriptions into Bullet shapes, world-space triangles or world bounds. All three
 * routes share the same size helpers, so a collider's simulated size, merged triangles and bounds
 * agree. Built shapes carry scale but no centre offset; shapePose() supplies that separately, and
 * the caller must place the shape with it. Bad numbers and out-of-range indices are replaced or
 * dropped on the way in.
 */
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/physics/BulletConvert.h"

namespace engine::shapes {
namespace {

constexpr float kMinSize = 1e-4f;

// Makes any dimension usable: -2 becomes 2, while 0, NaN and infinity all become 0.0001. Sizes and
// scales pass through here separately, before they are multiplied.
float positive(float v) { return std::isfinite(v) ? std::max(std::fabs(v), kMinSize) : kMinSize; }
glm::vec3 positive(const glm::vec3& v) { return {positive(v.x), positive(v.y), positive(v.z)}; }
int axisOf(const ShapeDesc& d) { return std::clamp(d.direction, 0, 2); }

// A sphere cannot be stretched, so the largest scale axis decides: radius 0.5 at scale (1, 3, 2)
// gives 1.5.
float sphereRadius(const ShapeDesc& d) {
  glm::vec3 s = positive(d.scale);
  return positive(d.radius) * std::max({s.x, s.y, s.z});
}

// Capsule radius scales with the larger of the two cross axes, its length with the axis.
void capsuleSize(const ShapeDesc& d, float& radius, float& halfCylinder) {
  // The height includes both round caps. With radius 0.5, height 2, direction 1 and scale (1, 2,
  // 3), the radius is 0.5 * 3 = 1.5, the height 4 and the half cylinder 2 - 1.5 = 0.5. A height
  // below twice the radius clamps to 0, leaving a sphere.
  glm::vec3 s = positive(d.scale);
  int axis = axisOf(d);
  radius = positive(d.radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float height = positive(d.height) * s[axis];
  halfCylinder = std::max(0.0f, height * 0.5f - radius);
}

glm::vec3 boxHalf(const ShapeDesc& d) { return positive(d.size) * positive(d.scale) * 0.5f; }

// Scaled mesh vertices; a non-finite vertex becomes the origin rather than poisoning the BVH.
std::vector<glm::vec3> scaledVertices(const TriangleMeshData& mesh, const glm::vec3& scale) {
  std::vector<glm::vec3> out;
  out.reserve(mesh.vertices.size());
  for (const glm::vec3& v : mesh.vertices) {
    // The scale is used raw here, unlike for the primitives, so a negative one mirrors the mesh.
    // Bad vertices are replaced, not removed, because the indices count on every position staying
    // put.
    glm::vec3 p = v * scale;
    out.push_back(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) ? p : glm::vec3(0.0f));
  }
  return out;
}

BuiltShape buildMesh(const ShapeDesc& d, bool forMovingBody) {
  BuiltShape out;
  if (!d.mesh) {
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  out.vertices = scaledVertices(*d.mesh, d.scale);
  if (forMovingBody || d.convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false postpones the bounds update, which then runs once after the loop instead of
    // once per point.
    for (const glm::vec3& v : out.vertices) hull->addPoint(bt::vec(v), false);
    hull->recalcLocalAabb();
    if (out.vertices.empty()) {
      out.shape = std::make_unique<btEmptyShape>();
    } else {
      out.shape = std::move(hull);
    }
    return out;
  }
  out.indices = validIndices(*d.mesh);
  if (out.indices.empty()) {
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  // Bullet keeps raw pointers into these two vectors, so they must not be resized afterwards and
  // must live as long as the shape. Returning the BuiltShape is fine, since moving a vector keeps
  // its heap buffer.
  out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(out.vertices.size()), reinterpret_cast<btScalar*>(out.vertices.data()),
      static_cast<int>(sizeof(glm::vec3)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
  return out;
}

void boxCorners(const ShapeDesc& d, const PhysicsPose& objectPose, glm::vec3 corners[8]) {
  PhysicsPose p = shapePose(d, objectPose);
  glm::vec3 h = boxHalf(d);
  // The bits of i pick the signs of x, y and z: i = 5 (binary 101) gives +x, -y, +z. The face
  // table in appendTriangles() depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    corners[i] = p.position + p.rotation * local;
  }
}

void grow(glm::vec3& min, glm::vec3& max, const glm::vec3& p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

}  // namespace

glm::vec3 boxHalfExtents(const ShapeDesc& desc) { return boxHalf(desc); }

// The centre is scaled before it is rotated, so centre (0, 1, 0) at scale 2 lies 2 units along the
// object's own up axis. A non-finite offset counts as none.
PhysicsPose shapePose(const ShapeDesc& desc, const PhysicsPose& objectPose) {
  glm::vec3 offset = desc.center * desc.scale;
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z)) offset = glm::vec3(0.0f);
  return {objectPose.position + objectPose.rotation * offset, objectPose.rotation};
}

std::vector<int> validIndices(const TriangleMeshData& mesh) {
  std::vector<int> out;
  out.reserve(mesh.indices.size());
  const std::size_t count = mesh.vertices.size();
  // Steps by whole triangles, so with 7 indices the last one is ignored. One bad index drops its
  // entire triangle, which keeps the result a multiple of three.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= count || b >= count || c >= count) continue;
    out.push_back(static_cast<int>(a));
    out.push_back(static_cast<int>(b));
    out.push_back(static_cast<int>(c));
  }
  return out;
}

BuiltShape build(const ShapeDesc& desc, bool forMovingBody) {
  BuiltShape out;
  switch (desc.kind) {
    case ShapeKind::Box:
      out.shape = std::make_unique<btBoxShape>(bt::vec(boxHalf(desc)));
      break;
    case ShapeKind::Sphere:
      out.shape = std::make_unique<btSphereShape>(sphereRadius(desc));
      break;
    case ShapeKind::Capsule: {
      float r = 0, half = 0;
      capsuleSize(desc, r, half);
      // Bullet's capsule constructors take the cylinder's length without the caps, hence 2 * half
      // rather than the full height. The plain class lies along y.
      switch (axisOf(desc)) {
        case 0: out.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half); break;
        case 2: out.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half); break;
        default: out.shape = std::make_unique<btCapsuleShape>(r, 2 * half); break;
      }
      break;
    }
    case ShapeKind::Mesh:
      return buildMesh(desc, forMovingBody);
  }
  return out;
}

void appendTriangles(const ShapeDesc& desc, const PhysicsPose& pose, std::vector<glm::vec3>& vertices,
                     std::vector<int>& indices) {
  // Indices are relative to the whole shared vertex list, so the offset must be read before
  // anything is appended. After one box, base is 8 and corner 3 becomes 11.
  const int base = static_cast<int>(vertices.size());
  if (desc.kind == ShapeKind::Box) {
    glm::vec3 c[8];
    boxCorners(desc, pose, c);
    vertices.insert(vertices.end(), c, c + 8);
    // Two triangles per face, wound outwards.
    static const int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                      {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : kFaces)
      for (int i : f) indices.push_back(base + i);
    return;
  }
  // Spheres and capsules append nothing.
  if (desc.kind != ShapeKind::Mesh || !desc.mesh) return;
  PhysicsPose p = shapePose(desc, pose);
  for (const glm::vec3& v : scaledVertices(*desc.mesh, desc.scale)) vertices.push_back(p.position + p.rotation * v);
  for (int i : validIndices(*desc.mesh)) indices.push_back(base + i);
}

void bounds(const ShapeDesc& desc, const PhysicsPose& pose, glm::vec3& min, glm::vec3& max) {
  PhysicsPose p = shapePose(desc, pose);
  // An inside-out start lets the first grown point set both limits.
  min = glm::vec3(1e30f);
  max = glm::vec3(-1e30f);
  switch (desc.kind) {
    case ShapeKind::Box: {
      glm::vec3 c[8];
      boxCorners(desc, pose, c);
      for (const glm::vec3& v : c) grow(min, max, v);
      break;
    }
    case ShapeKind::Sphere: {
      float r = sphereRadius(desc);
      min = p.position - glm::vec3(r);
      max = p.position + glm::vec3(r);
      break;
    }
    case ShapeKind::Capsule: {
      float r = 0, half = 0;
      capsuleSize(desc, r, half);
      glm::vec3 axis(0.0f);
      // The two points a and b are the centres of the caps; widening their box by the radius
      // covers the capsule at any rotation.
      axis[axisOf(desc)] = half;
      glm::vec3 a = p.position + p.rotation * axis, b = p.position - p.rotation * axis;
      min = glm::min(a, b) - glm::vec3(r);
      max = glm::max(a, b) + glm::vec3(r);
      break;
    }
    case ShapeKind::Mesh:
      if (desc.mesh)
        for (const glm::vec3& v : scaledVertices(*desc.mesh, desc.scale)) grow(min, max, p.position + p.rotation * v);
      break;
  }
  // Still inside out means no point was added, as for an absent or empty mesh, so the bounds
  // collapse to the shape's position.
  if (min.x > max.x) min = max = p.position;
}

}  // namespace engine::shapes
