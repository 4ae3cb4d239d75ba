#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/nav/NavTypes.h"

namespace engine {

/// One built Detour tile: its grid coordinates and the tile blob dtCreateNavMeshData made.
struct NavTileBlob {
  int x = 0;
  int y = 0;
  std::vector<std::uint8_t> bytes;
};

/// The product of a navmesh build: everything needed to make a dtNavMesh again without Recast.
/// Immutable once built, so a cache can hand the same instance to every load.
struct NavMeshData {
  float origin[3] = {0, 0, 0};
  float tileWidth = 0.0f;
  int maxTiles = 1;
  int maxPolys = 1;
  NavBuildSettings settings;
  std::vector<NavLinkDef> links;
  std::vector<NavTileBlob> tiles;

  /// Writes the data, and the key of the input it was built from, to a byte string with a
  /// checksum.
  std::vector<std::uint8_t> serialize(const std::string& key) const;
  /// Reads serialize()'s output for `key`; nothing when the bytes are truncated, fail the
  /// checksum or were built for another key (`problem` says which), or come from an older
  /// format (`problem` left empty).
  static std::optional<NavMeshData> deserialize(const std::vector<std::uint8_t>& bytes, const std::string& key,
                                                std::string* problem = nullptr);
};

}  // namespace engine
