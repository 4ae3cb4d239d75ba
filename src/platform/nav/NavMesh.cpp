/*
 * Loads built tile blobs into Detour and answers path and nearest-point questions on the result.
 * create() copies the tiles in first, then sets up the query object over the filled mesh and a
 * default filter; a failure on the way returns null, and the destructor frees what was made so
 * far. calculatePath() and samplePosition() check walkable() before they touch the query, then
 * snap their points to polygons. The shared data stays referenced because links and settings are
 * read from it later.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

namespace {

// Detour cuts a route longer than this many polygons; its last polygon is then not the goal's, so
// calculatePath() reports it as Partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr int kQueryNodes = 4096;

glm::vec3 toGlm(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

// The query works on the mesh, so it goes first. Both calls accept null, which lets a half-made
// object from create() be destroyed.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::create(std::shared_ptr<const NavMeshData> data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::unique_ptr<NavMesh>();
  };
  if (!data) return fail("no navmesh data");
  std::unique_ptr<NavMesh> nav(new NavMesh());
  nav->data_ = data;
  const auto& s = data->settings;
  // Half extents: radius 0.5 gives 1 sideways, radius 0.8 gives 1.6. The floors keep tiny agents
  // from missing a mesh slightly off their point.
  nav->extents_[0] = nav->extents_[2] = std::max(1.0f, s.agentRadius * 2.0f);
  nav->extents_[1] = std::max(2.0f, s.agentHeight);

  dtNavMeshParams params{};
  std::memcpy(params.orig, data->origin, sizeof params.orig);
  // Data without tiles has width 0; the substitute keeps the grid parameters usable.
  params.tileWidth = params.tileHeight = data->tileWidth > 0.0f ? data->tileWidth : 1.0f;
  params.maxTiles = std::max(1, data->maxTiles);
  params.maxPolys = std::max(1, data->maxPolys);
  nav->mesh_ = dtAllocNavMesh();
  if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(&params))) return fail("navmesh parameters rejected");
  for (const auto& t : data->tiles) {
    if (t.bytes.size() < sizeof(dtMeshHeader)) return fail("navmesh tile too small");
    dtMeshHeader header;
    std::memcpy(&header, t.bytes.data(), sizeof header);
    // A polygon index has to fit the reference bits that maxPolys reserved, or references would
    // clash.
    if (header.polyCount > params.maxPolys) return fail("navmesh tile has more polygons than it can address");
    // Detour frees tile memory it owns with dtFree, so it gets its own copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(t.bytes.size()), DT_ALLOC_PERM));
    if (!copy) return fail("out of memory for navmesh tile");
    std::memcpy(copy, t.bytes.data(), t.bytes.size());
    if (dtStatusFailed(nav->mesh_->addTile(copy, static_cast<int>(t.bytes.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      // Detour takes ownership only when addTile() succeeds, so a refused copy is still ours to
      // free.
      dtFree(copy);
      return fail("navmesh tile rejected");
    }
    ++nav->tileCount_;
  }
  nav->query_ = dtAllocNavMeshQuery();
  if (!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_, kQueryNodes))) return fail("navmesh query init failed");
  nav->filter_ = std::make_unique<dtQueryFilter>();
  return nav;
}

NavPath NavMesh::calculatePath(const glm::vec3& from, const glm::vec3& to) const {
  NavPath out;
  if (!walkable()) return out;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(&from.x, extents_, filter_.get(), &startRef, start);
  query_->findNearestPoly(&to.x, extents_, filter_.get(), &endRef, end);
  if (!startRef || !endRef) return out;

  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  dtStatus st = query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return out;
  // When the goal is out of reach, findPath() leads to the polygon it found closest. The end point
  // must move onto that polygon, so that the corners stop inside the corridor.
  bool partial = polys[npolys - 1] != endRef;
  if (partial) query_->closestPointOnPoly(polys[npolys - 1], &to.x, end, nullptr);

  float corners[kMaxCorners * 3];
  int ncorners = 0;
  st = query_->findStraightPath(start, end, polys, npolys, corners, nullptr, nullptr, &ncorners, kMaxCorners);
  if (dtStatusFailed(st) || ncorners == 0) return out;
  out.corners.reserve(ncorners);
  for (int i = 0; i < ncorners; ++i) out.corners.push_back(toGlm(&corners[i * 3]));
  out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return out;
}

std::optional<NavHit> NavMesh::samplePosition(const glm::vec3& position, float maxDistance) const {
  // Written as a negated comparison so that NaN is turned away along with negative distances.
  if (!walkable() || !(maxDistance >= 0.0f)) return std::nullopt;
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&position.x, ext, filter_.get(), &ref, nearest)) || !ref)
    return std::nullopt;
  const float d = dtVdist(nearest, &position.x);
  // The search box reaches past the radius at its corners: with maxDistance 2, an offset of (1.5,
  // 1.5, 1.5) is inside the box but about 2.6 away.
  if (d > maxDistance) return std::nullopt;
  return NavHit{toGlm(nearest), d};
}

// With duplicate ids the first link wins. The pointer leads into data_, so it must not outlive
// that data.
const NavLinkDef* NavMesh::linkByUserId(std::uint32_t userId) const {
  for (const auto& l : data_->links)
    if (l.userId == userId) return &l;
  return nullptr;
}

}  // namespace engine
