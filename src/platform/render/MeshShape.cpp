/*
 * Converts mesh kinds to and from names, and reduces sized shapes to shared unit meshes with cache
 * keys.
 */
#include "platform/render/MeshShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
struct KindName {
  MeshKind kind;
  const char* name;
};
// Ramp has two names; "ramp" must stay first, because meshKindName returns the first match.
constexpr KindName kKindNames[] = {
    {MeshKind::Box, "box"},         {MeshKind::Ramp, "ramp"},   {MeshKind::Ramp, "wedge"},
    {MeshKind::Cylinder, "cylinder"}, {MeshKind::Sphere, "sphere"}, {MeshKind::Capsule, "capsule"},
    {MeshKind::Plane, "plane"},     {MeshKind::Quad, "quad"},
};
constexpr float kCapsuleRatioStep = 0.05f;
}  // namespace

std::optional<MeshKind> meshKindFromName(std::string_view name) {
  for (const auto& k : kKindNames)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

const char* meshKindName(MeshKind kind) {
  for (const auto& k : kKindNames)
    if (k.kind == kind) return k.name;
  return "box";
}

CanonicalShape canonicalShape(const MeshShape& shape) {
  CanonicalShape out;
  out.unit.kind = shape.kind;
  if (shape.kind == MeshKind::Capsule) {
    float diameter = std::max(shape.size.x, 1e-4f);
    float ratio = std::max(1.0f, shape.size.y / diameter);
    // Rounding lets similar capsules share a mesh: diameter 0.6 and height 1.7 give 2.833, which
    // becomes 57 steps, or 2.85.
    ratio = std::round(ratio / kCapsuleRatioStep) * kCapsuleRatioStep;
    out.unit.size = glm::vec3(1.0f, ratio, 1.0f);
    out.scale = glm::vec3(diameter);
  } else {
    out.unit.size = glm::vec3(1.0f);
    out.scale = shape.size;
  }
  return out;
}

uint64_t meshKey(const MeshShape& unit) {
  uint32_t bits = 0;
  float ratio = unit.size.y;
  std::memcpy(&bits, &ratio, sizeof bits);
  // The kind fills the upper half and the bits of size.y the lower. x and z are left out, so pass
  // only units made by canonicalShape.
  return (static_cast<uint64_t>(unit.kind) << 32) | bits;
}

}  // namespace engine
