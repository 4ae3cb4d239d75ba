#pragma once
#include <cstdint>
#include <vector>

#include "platform/nav/NavTypes.h"

namespace engine {

/// Recast pipeline for one tile of a tiled navmesh. Holds the soup flattened once so that
/// every tile reuses it.
class NavTileBuilder {
 public:
  /// `input` must have passed validation; it must outlive the builder.
  explicit NavTileBuilder(const NavBuildInput& input);

  /// World bounds of the geometry; empty() when there is nothing walkable to build from.
  const float* boundsMin() const { return bmin_; }
  const float* boundsMax() const { return bmax_; }
  bool empty() const { return empty_; }

  /// Voxelises tile (tx, ty) of edge `tileCells` cells starting at `origin`; returns the Detour
  /// tile blob, empty when the tile holds no walkable polygon.
  std::vector<std::uint8_t> buildTile(int tx, int ty, int tileCells, const float* origin) const;

 private:
  const NavBuildInput& in_;
  std::vector<float> verts_;
  std::vector<int> tris_;
  std::vector<unsigned char> areas_;
  std::vector<float> triBounds_;  // minx, minz, maxx, maxz per triangle
  float bmin_[3] = {0, 0, 0};
  float bmax_[3] = {0, 0, 0};
  bool empty_ = true;
};

}  // namespace engine
