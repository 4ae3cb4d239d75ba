/*
 * Turns build input into navmesh data, asking the cache before running Recast. build() validates
 * the input, hashes it to a key, looks that key up, and on a miss has runRecast() cut the bounds
 * into a grid and build it tile by tile. The fresh result is stored under the same key. The key
 * therefore has to cover everything that can change the output.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <DetourCommon.h>

#include "platform/nav/NavHash.h"
#include "platform/nav/NavTileBuilder.h"

namespace engine {

namespace {

// Bumped whenever the build pipeline changes what it makes from the same input.
constexpr std::uint32_t kBuildFormat = 1;
// Detour's 32-bit polygon references leave 22 bits for tile and polygon indices.
constexpr unsigned kRefIndexBits = 22;

// Fields are added one at a time, so struct padding stays out of the key. A setting missing here
// would let two different builds share one cache entry.
void hashSettings(NavHash& h, const NavBuildSettings& s) {
  h.addValue(s.agentRadius);
  h.addValue(s.agentHeight);
  h.addValue(s.agentMaxClimb);
  h.addValue(s.agentMaxSlope);
  h.addValue(s.cellSize);
  h.addValue(s.cellHeight);
  h.addValue(s.tileSize);
  h.addValue(s.minRegionArea);
}

// Tile edge in whole cells. With an extent of 100, tileSize 32 and cellSize 0.25 it is 128; a
// tileSize of 0 or less makes one tile of the whole extent. It never falls below 8 cells.
int tileCellsFor(const NavBuildSettings& s, const float* bmin, const float* bmax) {
  const float extent = std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]);
  const float edge = s.tileSize > 0.0f ? std::min(s.tileSize, extent) : extent;
  return std::max(8, static_cast<int>(std::ceil(edge / s.cellSize)));
}

std::shared_ptr<NavMeshData> runRecast(const NavBuildInput& input, int& tilesBuilt) {
  auto data = std::make_shared<NavMeshData>();
  data->settings = input.settings;
  data->links = input.links;
  NavTileBuilder tiles(input);
  // Without geometry the result still carries settings and links, and simply has no tiles.
  if (tiles.empty()) return data;

  const float* bmin = tiles.boundsMin();
  const float* bmax = tiles.boundsMax();
  const int tileCells = tileCellsFor(input.settings, bmin, bmax);
  // Taken from the rounded cell count, not from tileSize, so tile borders fall on cell borders.
  const float tileWorld = tileCells * input.settings.cellSize;
  const int tw = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
  const int th = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
  // Tiles and polygons share the index bits. A 10 by 5 grid has 50 tiles, rounded up to 64, which
  // takes 6 bits; 16 remain, or 65536 polygons per tile. The cap of 14 leaves 8 bits, or 256
  // polygons.
  const unsigned tileBits = std::min<unsigned>(dtIlog2(dtNextPow2(static_cast<unsigned>(tw * th))), 14);
  data->origin[0] = bmin[0];
  data->origin[1] = bmin[1];
  data->origin[2] = bmin[2];
  data->tileWidth = tileWorld;
  data->maxTiles = 1 << tileBits;
  data->maxPolys = 1 << (kRefIndexBits - tileBits);
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      ++tilesBuilt;
      auto blob = tiles.buildTile(x, y, tileCells, data->origin);
      // Tiles that came out empty are counted as built but not kept.
      if (!blob.empty()) data->tiles.push_back({x, y, std::move(blob)});
    }
  }
  // More tiles than the reference bits can address (a vast level): keep what fits.
  if (static_cast<int>(data->tiles.size()) > data->maxTiles) data->tiles.resize(data->maxTiles);
  return data;
}

}  // namespace

std::string NavMeshBuilder::keyOf(const NavBuildInput& input) {
  NavHash h;
  h.addValue(kBuildFormat);
  hashSettings(h, input.settings);
  // Counts go in ahead of their contents, so data cannot slide from one array into the next and
  // give the same key.
  h.addValue(input.verts.size());
  for (const auto& v : input.verts) h.addValue(v);
  h.addValue(input.tris.size());
  h.add(input.tris.data(), input.tris.size() * sizeof(int));
  h.addValue(input.walkable.size());
  h.add(input.walkable.data(), input.walkable.size());
  h.addValue(input.links.size());
  for (const auto& l : input.links) {
    h.addValue(l.start);
    h.addValue(l.end);
    h.addValue(l.radius);
    h.addValue(static_cast<std::uint8_t>(l.bidirectional));
    h.addValue(l.userId);
  }
  return h.hex();
}

NavBuildResult NavMeshBuilder::build(const NavBuildInput& input) {
  const auto t0 = std::chrono::steady_clock::now();
  NavBuildResult result;
  // Rejected input returns before hashing, so its key stays empty and nothing reaches the cache.
  if (auto e = input.validate(); !e.empty()) {
    result.error = e;
    return result;
  }
  result.key = keyOf(input);
  if (cache_) {
    if (auto hit = cache_->find(result.key)) {
      result.data = std::move(hit);
      result.fromCache = true;
    }
  }
  if (!result.data) {
    // store() also returns true for a cache that lives in memory alone, hence the extra check for
    // a directory.
    result.data = runRecast(input, result.tilesBuilt);
    // A cache folder that cannot be written only means the next load builds again.
    result.savedToDisk = cache_ && cache_->store(result.key, result.data) && !cache_->directory().empty();
  }
  result.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return result;
}

}  // namespace engine
