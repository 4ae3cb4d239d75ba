#pragma once
#include <memory>
#include <string>

#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavTypes.h"

namespace engine {

/// What a build produced and how.
struct NavBuildResult {
  std::shared_ptr<const NavMeshData> data;  ///< null only when the input was rejected
  bool fromCache = false;                   ///< true when Recast did not run
  int tilesBuilt = 0;                       ///< tiles Recast voxelised in this call
  double milliseconds = 0.0;
  bool savedToDisk = false;                  ///< a fresh build was written to the disk cache
  std::string error;                        ///< why the input was rejected
  std::string key;                          ///< the input hash the cache uses
};

/// Builds Detour tiles from a triangle soup with Recast, consulting an optional cache first.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(NavMeshCache* cache = nullptr) : cache_(cache) {}

  /// Builds (or fetches) the navmesh for `input`. Input without walkable geometry gives data
  /// with no tiles; input that fails validation gives null data and an error.
  NavBuildResult build(const NavBuildInput& input);

  /// The cache key of `input`: a hash over geometry, flags, links and settings.
  static std::string keyOf(const NavBuildInput& input);

 private:
  NavMeshCache* cache_;
};

}  // namespace engine
