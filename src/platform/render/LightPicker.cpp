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

glm::vec4 LightPicker::lightsOf(const MeshInstance& instance) const {
  glm::vec4 out(-1.0f);
  if (points_.empty()) return out;
  // Unit meshes span -0.5..0.5, so half the scaled diagonal bounds them.
  const glm::mat4& m = instance.model;
  const glm::vec3 centre(m[3]);
  const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(m[0]), glm::vec3(m[0])) +
                                        glm::dot(glm::vec3(m[1]), glm::vec3(m[1])) +
                                        glm::dot(glm::vec3(m[2]), glm::vec3(m[2])));
  int used = 0;
  for (size_t i = 0; i < points_.size() && used < shaders::kPointLightsPerObject; ++i) {
    const float reach = points_[i]->range + radius;
    const glm::vec3 d = points_[i]->position - centre;
    if (glm::dot(d, d) < reach * reach) out[used++] = static_cast<float>(i);
  }
  return out;
}

void LightPicker::assign(std::vector<MeshInstance>& instances) const {
  for (MeshInstance& inst : instances) inst.lights = inst.surface.w > 0.5f ? lightsOf(inst) : glm::vec4(-1.0f);
}

}  // namespace engine
