/*
 * Checks navmesh settings and geometry before a build and returns a message for the first problem
 * found, or an empty string. The input check covers the settings first, then the array sizes, and
 * only then walks through indices, vertices and links.
 */
#include "platform/nav/NavTypes.h"

#include <cmath>

namespace engine {

namespace {

// The finite test is needed as well, since infinity is also greater than zero.
bool finitePositive(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

std::string NavBuildSettings::validate() const {
  if (!finitePositive(agentRadius)) return "agentRadius must be a positive number";
  if (!finitePositive(agentHeight)) return "agentHeight must be a positive number";
  if (!std::isfinite(agentMaxClimb) || agentMaxClimb < 0.0f) return "agentMaxClimb must be zero or more";
  if (!std::isfinite(agentMaxSlope) || agentMaxSlope < 0.0f || agentMaxSlope > 89.0f)
    return "agentMaxSlope must lie in [0, 89] degrees";
  // The lower limit matters because the tile builder divides by the cell sizes, and tiny cells
  // would inflate every cell count.
  if (!finitePositive(cellSize) || cellSize < 0.01f) return "cellSize must be at least 0.01";
  if (!finitePositive(cellHeight) || cellHeight < 0.01f) return "cellHeight must be at least 0.01";
  if (!std::isfinite(tileSize) || tileSize < 0.0f) return "tileSize must be zero (one tile) or more";
  if (!std::isfinite(minRegionArea) || minRegionArea < 0.0f) return "minRegionArea must be zero or more";
  return {};
}

std::string NavBuildInput::validate() const {
  if (auto e = settings.validate(); !e.empty()) return e;
  if (tris.size() % 3 != 0) return "triangle index count is not a multiple of 3";
  // Flags are optional, but when given there must be exactly one per triangle, as the tile builder
  // indexes them by triangle.
  if (!walkable.empty() && walkable.size() != tris.size() / 3)
    return "walkable flags: " + std::to_string(walkable.size()) + " given for " +
           std::to_string(tris.size() / 3) + " triangles";
  for (size_t i = 0; i < tris.size(); ++i) {
    // With 4 vertices, index 3 passes and 4 fails. Entry 7 of the list is reported as triangle 7 /
    // 3 = 2.
    if (tris[i] < 0 || static_cast<size_t>(tris[i]) >= verts.size())
      return "triangle " + std::to_string(i / 3) + " has vertex index " + std::to_string(tris[i]) +
             " outside 0.." + std::to_string(verts.size());
  }
  for (size_t i = 0; i < verts.size(); ++i) {
    const auto& v = verts[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return "vertex " + std::to_string(i) + " is not a finite point";
  }
  for (size_t i = 0; i < links.size(); ++i) {
    const auto& l = links[i];
    bool ok = std::isfinite(l.start.x) && std::isfinite(l.start.y) && std::isfinite(l.start.z) &&
              std::isfinite(l.end.x) && std::isfinite(l.end.y) && std::isfinite(l.end.z) &&
              finitePositive(l.radius);
    if (!ok) return "off-mesh link " + std::to_string(i) + " has a non-finite end or bad radius";
  }
  return {};
}

}  // namespace engine
