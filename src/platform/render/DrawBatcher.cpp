/*
 * Sorts one camera's draw items into groups and turns runs of equal draw state into instanced
 * batches. build() filters the items, keys the rest by mesh, texture and distance, sorts each
 * group by its own rule and passes it to emitBatches(), which appends to one instance array. A
 * batch is just a range in that array, so batches may be reordered afterwards but instances must
 * stay where they were written.
 */
#include "platform/render/DrawBatcher.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

const MaterialDesc& materialOf(const DrawItem& item) {
  // Items without a material share this one default, so the returned reference stays valid.
  static const MaterialDesc kDefault;
  return item.material ? *item.material : kDefault;
}

BlendMode blendOf(const MaterialDesc& m) {
  // Additive is decided by the shader alone, before blended() is asked.
  if (m.shader == ShaderKind::Additive) return BlendMode::Additive;
  return m.blended() ? BlendMode::Alpha : BlendMode::Opaque;
}

// The layer wraps at 32, which keeps the shift in range: layer 35 tests bit 3.
bool visible(const DrawItem& item, uint32_t mask) { return (mask >> (item.layer & 31u)) & 1u; }

// Sort record of one item. `item` points into the vector given to build(), so records must not
// outlive that call.
struct Keyed {
  uint64_t mesh;
  uint32_t texture;
  BlendMode blend;
  float sortValue;
  const DrawItem* item;
};

// Appends items in their given order, starting a new batch whenever the draw state changes.
void emitBatches(const std::vector<Keyed>& keyed, float outlineWidth, BatchList& out, std::vector<MeshBatch>& into,
                 bool asOutline) {
  for (const Keyed& k : keyed) {
    // Only the latest batch is compared, so equal items merge only when adjacent; the sort order
    // decides how many batches result. The last test makes sure the batch's range still ends where
    // the next instance will go.
    bool same = !into.empty() && meshKey(into.back().unit) == k.mesh && into.back().texture == k.texture &&
                into.back().blend == k.blend && into.back().outlineWidth == (asOutline ? k.sortValue : outlineWidth) &&
                into.back().first + into.back().count == out.instances.size();
    MeshInstance inst = DrawBatcher::instanceOf(*k.item);
    if (asOutline) {
      // Outlines are a flat colour: zeroing these two also clears emission, texture offset and the
      // lit flag.
      inst.colour = k.item->outlineColour;
      inst.pattern = glm::vec4(0.0f);
      inst.surface = glm::vec4(0.0f);
    }
    if (!same) {
      MeshBatch b;
      b.unit = canonicalShape(k.item->shape).unit;
      b.texture = asOutline ? 0 : k.texture;
      b.blend = k.blend;
      b.outlineWidth = asOutline ? k.sortValue : outlineWidth;
      b.first = static_cast<uint32_t>(out.instances.size());
      into.push_back(b);
    }
    out.instances.push_back(inst);
    ++into.back().count;
  }
}

}  // namespace

MeshInstance DrawBatcher::instanceOf(const DrawItem& item) {
  const MaterialDesc& m = materialOf(item);
  CanonicalShape c = canonicalShape(item.shape);
  MeshInstance inst;
  // The unit mesh is scaled first and then placed by the world matrix.
  inst.model = glm::scale(item.world, c.scale);
  inst.colour = glm::vec4(glm::vec3(m.colour), m.effectiveAlpha());
  inst.colour2 = m.pattern.colour2;
  inst.pattern = glm::vec4(static_cast<float>(m.pattern.kind), m.pattern.scale, m.pattern.strength,
                           m.getFloat("_Emission", 0.0f));
  bool lit = m.shader == ShaderKind::Lit || m.shader == ShaderKind::Transparent || m.shader == ShaderKind::Fade ||
             m.shader == ShaderKind::Decal;
  glm::vec2 offset = m.getTextureOffset("_MainTex");
  // The last component carries two values: 0 is unlit, 1 is lit without rim, and 1.5 is lit with a
  // rim of 0.5. Negative rims count as 0, so a lit item never falls below 1.
  inst.surface = glm::vec4(offset, glm::clamp(m.getFloat("_Glossiness", 0.2f), 0.0f, 1.0f), lit ? 1.0f + std::max(m.getFloat("_Rim", 0.0f), 0.0f) : 0.0f);
  return inst;
}

void DrawBatcher::build(const std::vector<DrawItem>& items, uint32_t cullingMask, const glm::vec3& cameraPosition,
                        BatchList& out) {
  out.instances.clear();
  out.opaque.clear();
  out.outlines.clear();
  out.decals.clear();
  out.blended.clear();
  std::vector<Keyed> opaque, blended, outlined, decals;
  for (const DrawItem& item : items) {
    if (!visible(item, cullingMask)) continue;
    const MaterialDesc& m = materialOf(item);
    BlendMode blend = blendOf(m);
    // This skips the item's outline too. Opaque items are kept whatever their alpha.
    if (blend != BlendMode::Opaque && m.effectiveAlpha() <= 0.0f) continue;
    uint64_t mesh = meshKey(canonicalShape(item.shape).unit);
    // Measured to the item's origin, not to its nearest surface.
    float dist = glm::length(glm::vec3(item.world[3]) - cameraPosition);
    std::vector<Keyed>& group = blend == BlendMode::Opaque ? opaque : (m.shader == ShaderKind::Decal ? decals : blended);
    group.push_back({mesh, item.texture, blend, dist, &item});
    // An outlined item is drawn a second time, so it sits in two groups; here sortValue holds the
    // outline width instead of a distance.
    if (item.outline) outlined.push_back({mesh, 0, BlendMode::Opaque, item.outlineWidth, &item});
  }
  // Near to far within a batch, so the depth test spares the pixels hidden behind.
  auto byState = [](const Keyed& a, const Keyed& b) {
    return std::tie(a.mesh, a.texture, a.sortValue) < std::tie(b.mesh, b.texture, b.sortValue);
  };
  std::stable_sort(opaque.begin(), opaque.end(), byState);
  std::stable_sort(outlined.begin(), outlined.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.mesh, a.sortValue) < std::tie(b.mesh, b.sortValue);
  });
  // Newer marks lie over older ones, so they keep the order they came in.
  std::stable_sort(decals.begin(), decals.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.mesh, a.texture) < std::tie(b.mesh, b.texture);
  });
  // Farthest first, as blending needs. Equal states split by another item stay apart: A at 9 m, B
  // at 7 m and A at 4 m make three batches.
  std::stable_sort(blended.begin(), blended.end(), [](const Keyed& a, const Keyed& b) { return a.sortValue > b.sortValue; });
  // Opaque must be emitted first: with the instance array still empty, instance i is opaque[i],
  // and the sort below relies on that to look up distances by `first`.
  emitBatches(opaque, 0.0f, out, out.opaque, false);
  // And the batches by their nearest instance: what the player stands next to is drawn first.
  std::stable_sort(out.opaque.begin(), out.opaque.end(), [&](const MeshBatch& a, const MeshBatch& b) {
    return opaque[a.first].sortValue < opaque[b.first].sortValue;
  });
  emitBatches(outlined, 0.0f, out, out.outlines, true);
  emitBatches(decals, 0.0f, out, out.decals, false);
  emitBatches(blended, 0.0f, out, out.blended, false);
}

}  // namespace engine
