/*
 * Turns a triangle soup into Detour navmesh tiles, one blob per call. The constructor does the
 * work common to all tiles: it flattens the vertices, decides which triangles may be walked on and
 * stores their x/z bounds. buildTile only reads that state and runs the Recast chain, from solid
 * voxels through regions and contours to polygons, then packs the result for Detour. Each stage
 * consumes the previous one's output, so the order is fixed. A failed stage and a tile with
 * nothing to walk on both come back as an empty vector.
 */
#include "platform/nav/NavTileBuilder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {

namespace {

// Detour's stock query filter rejects polygons whose flags are 0, so walkable polygons and links
// both carry this bit.
constexpr unsigned short kWalkFlag = 1;
constexpr int kVertsPerPoly = 6;

// Recast objects must go back through their matching free function. With one overload per type a
// single deleter serves them all, and every early return in buildTile releases what was built so
// far.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using RcPtr = std::unique_ptr<T, RecastFree>;

// Converts metres into whole cells. Height and radius round up while climb rounds down, so
// rounding errs towards caution: a 0.6 m radius at 0.25 m cells is 2.4 and becomes 3, a 0.25 m
// climb at 0.1 m cells is 2.5 and becomes 2.
rcConfig tileConfig(const NavBuildSettings& s, int tileCells) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  // Areas are counted in cells, hence the division by the cell's square: 2 square metres at 0.25 m
  // cells is 2 / 0.0625 = 32.
  c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(20.0f / (c.cs * c.cs));
  c.maxVertsPerPoly = kVertsPerPoly;
  c.tileSize = tileCells;
  // The border lets erosion and region building see geometry past the tile's edge, so neighbouring
  // tiles meet. A radius of 2 cells gives a border of 5, and a 128-cell tile is then voxelised as
  // 138 by 138.
  c.borderSize = c.walkableRadius + 3;
  c.width = tileCells + c.borderSize * 2;
  c.height = tileCells + c.borderSize * 2;
  c.detailSampleDist = c.cs * 6.0f;
  c.detailSampleMaxError = c.ch;
  return c;
}

}  // namespace

NavTileBuilder::NavTileBuilder(const NavBuildInput& input) : in_(input) {
  verts_.reserve(input.verts.size() * 3);
  for (const auto& v : input.verts) {
    verts_.push_back(v.x);
    verts_.push_back(v.y);
    verts_.push_back(v.z);
  }
  tris_ = input.tris;
  const int ntris = static_cast<int>(tris_.size() / 3);
  // Recast only writes to triangles that are flat enough, so the rest must already hold 0, which
  // is RC_NULL_AREA.
  areas_.assign(ntris, 0);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, input.settings.agentMaxSlope, verts_.data(),
                          static_cast<int>(input.verts.size()), tris_.data(), ntris, areas_.data());
  bool anyWalkable = false;
  for (int i = 0; i < ntris; ++i) {
    // The input flags can only take walkability away; a flagged triangle that is too steep stays
    // unwalkable. Unwalkable triangles are kept, because they still block as obstacles.
    if (!input.walkable.empty() && !input.walkable[i]) areas_[i] = RC_NULL_AREA;
    anyWalkable = anyWalkable || areas_[i] != RC_NULL_AREA;
  }
  triBounds_.resize(ntris * 4);
  for (int a = 0; a < 3; ++a) {
    bmin_[a] = FLT_MAX;
    bmax_[a] = -FLT_MAX;
  }
  // Starting from inverted extremes makes the first vertex set both ends. The per-triangle bounds
  // hold x and z only, so slots 1 and 3 read v[2].
  for (int i = 0; i < ntris; ++i) {
    float* b = &triBounds_[i * 4];
    b[0] = b[1] = FLT_MAX;
    b[2] = b[3] = -FLT_MAX;
    for (int k = 0; k < 3; ++k) {
      const float* v = &verts_[tris_[i * 3 + k] * 3];
      b[0] = std::min(b[0], v[0]);
      b[1] = std::min(b[1], v[2]);
      b[2] = std::max(b[2], v[0]);
      b[3] = std::max(b[3], v[2]);
      for (int a = 0; a < 3; ++a) {
        bmin_[a] = std::min(bmin_[a], v[a]);
        bmax_[a] = std::max(bmax_[a], v[a]);
      }
    }
  }
  // Emptiness depends on walkable triangles, not on the triangle count. Zeroing the bounds also
  // keeps the inverted extremes from leaking out when there are no triangles.
  empty_ = !anyWalkable;
  if (empty_) std::memset(bmin_, 0, sizeof bmin_), std::memset(bmax_, 0, sizeof bmax_);
}

std::vector<std::uint8_t> NavTileBuilder::buildTile(int tx, int ty, int tileCells, const float* origin) const {
  const NavBuildSettings& s = in_.settings;
  rcConfig cfg = tileConfig(s, tileCells);
  const float tileWorld = tileCells * cfg.cs;
  // The box is the tile plus its border on each side. With origin 0, tx 1, 128 cells of 0.25 m and
  // a border of 5, x runs from 32 - 1.25 = 30.75 to 64 + 1.25 = 65.25.
  cfg.bmin[0] = origin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
  // Height comes from the whole level rather than this tile, so every tile quantises y from the
  // same base.
  cfg.bmin[1] = bmin_[1];
  cfg.bmin[2] = origin[2] + ty * tileWorld - cfg.borderSize * cfg.cs;
  cfg.bmax[0] = origin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
  cfg.bmax[1] = bmax_[1] + s.agentHeight;
  cfg.bmax[2] = origin[2] + (ty + 1) * tileWorld + cfg.borderSize * cfg.cs;

  rcContext ctx(false);
  RcPtr<rcHeightfield> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};

  // Only the triangles overlapping this tile (with its border) are rasterised.
  const int ntris = static_cast<int>(tris_.size() / 3);
  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas;
  for (int i = 0; i < ntris; ++i) {
    const float* b = &triBounds_[i * 4];
    if (b[2] < cfg.bmin[0] || b[0] > cfg.bmax[0] || b[3] < cfg.bmin[2] || b[1] > cfg.bmax[2]) continue;
    tileTris.insert(tileTris.end(), &tris_[i * 3], &tris_[i * 3] + 3);
    tileAreas.push_back(areas_[i]);
  }
  if (tileTris.empty()) return {};
  if (!rcRasterizeTriangles(&ctx, verts_.data(), static_cast<int>(verts_.size() / 3), tileTris.data(),
                            tileAreas.data(), static_cast<int>(tileAreas.size()), *hf, cfg.walkableClimb))
    return {};

  // This filter can make spans walkable again, while the next two only remove walkability, so it
  // has to run first.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return {};
  // The compact field replaces the solid one, which is released early to lower peak memory.
  hf.reset();
  // Shrinking the area by the agent's radius lets later queries treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  // Region building floods outwards using these distances, so they must exist first.
  if (!rcBuildDistanceField(&ctx, *chf)) return {};
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  RcPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
  if (cset->nconts == 0) return {};
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return {};
  if (pmesh->npolys == 0) return {};
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  // Detour keeps only the links that start inside this tile, so all of them are offered.
  std::vector<float> linkVerts;
  std::vector<float> linkRad;
  std::vector<unsigned char> linkDir, linkArea;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned int> linkIds;
  for (const auto& l : in_.links) {
    linkVerts.insert(linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    linkRad.push_back(l.radius);
    // Zero means the link can only be taken from start to end.
    linkDir.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    linkArea.push_back(RC_WALKABLE_AREA);
    linkFlags.push_back(kWalkFlag);
    linkIds.push_back(l.userId);
  }

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.offMeshConVerts = linkVerts.data();
  p.offMeshConRad = linkRad.data();
  p.offMeshConDir = linkDir.data();
  p.offMeshConAreas = linkArea.data();
  p.offMeshConFlags = linkFlags.data();
  p.offMeshConUserID = linkIds.data();
  p.offMeshConCount = static_cast<int>(in_.links.size());
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  p.tileX = tx;
  p.tileY = ty;
  p.tileLayer = 0;
  // The polygon mesh's bounds are used instead of cfg's because contour building has already
  // trimmed the border off, leaving the extent that belongs to tileX and tileY.
  std::memcpy(p.bmin, pmesh->bmin, sizeof p.bmin);
  std::memcpy(p.bmax, pmesh->bmax, sizeof p.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return {};
  // The buffer comes from Detour's allocator, so it is copied into a vector and handed back with
  // dtFree.
  std::vector<std::uint8_t> blob(data, data + size);
  dtFree(data);
  return blob;
}

}  // namespace engine
