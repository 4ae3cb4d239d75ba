#pragma once
#include "platform/core/ContentHash.h"

namespace engine {

/// Navmesh inputs and cache files are keyed and checked with the engine's content hash.
using NavHash = ContentHash;

}  // namespace engine
