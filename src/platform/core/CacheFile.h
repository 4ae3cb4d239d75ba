#pragma once
// Files of the build-product cache: written whole or not at all, read back only when intact.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// Writes `bytes` beside `file` and renames it into place, creating the folder if needed, so
/// that a crash never leaves a half-written file. False when the folder cannot be written
/// (read-only, missing medium, full disk): the caller then simply keeps its copy in memory.
bool writeCacheFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

/// The bytes of `file`, or nothing when it does not exist or cannot be read (one line says why,
/// unless it is simply absent).
std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& file);

/// Appends the content hash of everything in `bytes` so far (call last).
void sealCacheBytes(std::vector<std::uint8_t>& bytes);
/// Checks and strips the trailing hash that sealCacheBytes added; false (and `bytes` left as
/// it was) when the file was damaged or is not one of ours.
bool unsealCacheBytes(std::vector<std::uint8_t>& bytes);

}  // namespace engine
