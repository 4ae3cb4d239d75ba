#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// A Detour navmesh made from built data, with the queries gameplay asks of it. A mesh without
/// tiles (no walkable geometry) answers every query with Invalid or nothing.
class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Makes the Detour mesh; null with `error` set when the data cannot be loaded.
  static std::unique_ptr<NavMesh> create(std::shared_ptr<const NavMeshData> data, std::string* error = nullptr);

  /// True when the mesh has at least one tile to walk on.
  bool walkable() const { return tileCount_ > 0; }

  /// The path between the nearest navmesh points to `from` and `to`. Partial when `to` cannot
  /// be reached (the path ends at the reachable point nearest to it); Invalid when either end is
  /// off the mesh.
  NavPath calculatePath(const glm::vec3& from, const glm::vec3& to) const;

  /// The navmesh point nearest to `position` no farther than `maxDistance`, if there is one.
  std::optional<NavHit> samplePosition(const glm::vec3& position, float maxDistance) const;

  /// The link declared with `userId`, or null.
  const NavLinkDef* linkByUserId(std::uint32_t userId) const;

  /// Half extents of the box used to find the mesh under a point.
  const float* queryExtents() const { return extents_; }

  const NavBuildSettings& settings() const { return data_->settings; }
  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* detourQuery() const { return query_; }
  const dtQueryFilter& filter() const { return *filter_; }

 private:
  NavMesh() = default;

  std::shared_ptr<const NavMeshData> data_;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  float extents_[3] = {2, 4, 2};
  int tileCount_ = 0;
};

}  // namespace engine
