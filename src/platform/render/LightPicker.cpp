#include "platform/render/LightPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/ShaderSources.h"

namespace engine {

void LightPicker::pick(const std::vector<LightDesc>& lights, const glm::vec3& eye, float farthest) {
  dirs_.clear();
  points_.clear();
  for (const LightDesc& l : lights) {
    if (l.intensity <= 0.0f) continue;
    if (l.kind == LightKind::Directional) {
      dirs_.push_back(&l);
    } else if (l.range > 0.0f && glm::length(l.position - eye) - l.range < farthest) {
      points_.push_back(&l);
    }
  }
  std::stable_sort(dirs_.begin(), dirs_.end(), [](auto* a, auto* b) { return a->intensity > b->intensity; });
  // Lights whose reach holds the camera first, nearest first (a muzzle flash beats the lamp
  // overhead), then the others by how far their reach is.
  auto order = [&](const LightDesc* l) {
    const float distance = glm::length(l->position - eye);
    return std::pair(std::max(distance - l->range, 0.0f), distance);
  };
  std::stable_sort(points_.begin(), points_.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
  if (dirs_.size() > static_cast<size_t>(shaders::kMaxDirectionalLights)) dirs_.resize(shaders::kMaxDirectionalLights);
  if (points_.size() > static_cast<size_t>(shaders::kMaxPointLights)) points_.resize(shaders::kMaxPointLights);
}

namespace {

// Squared distance from `p` to the instance's box (unit meshes span -0.5..0.5 on each axis; round
// shapes are taken as the box around them).
float squaredDistanceToBox(const glm::mat4& model, const glm::vec3& p) {
  const glm::vec3 d = p - glm::vec3(model[3]);
  float sum = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 a(model[axis]);
    const float length = glm::length(a);
    if (length <= 0.0f) continue;
    const float outside = std::max(std::abs(glm::dot(d, a)) / length - 0.5f * length, 0.0f);
    sum += outside * outside;
  }
  return sum;
}

}  // namespace

glm::vec4 LightPicker::lightsOf(const MeshInstance& instance) const {
  glm::vec4 out(-1.0f);
  int used = 0;
  for (size_t i = 0; i < points_.size() && used < shaders::kPointLightsPerObject; ++i) {
    const float range = points_[i]->range;
    if (squaredDistanceToBox(instance.model, points_[i]->position) < range * range) out[used++] = static_cast<float>(i);
  }
  return out;
}

void LightPicker::assign(std::vector<MeshInstance>& instances) const {
  for (MeshInstance& inst : instances) inst.lights = inst.surface.w > 0.5f ? lightsOf(inst) : glm::vec4(-1.0f);
}

}  // namespace engine
