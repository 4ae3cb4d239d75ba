#pragma once
// Reading and writing the files the game keeps or ships, safely against whatever sits at a path:
// a directory, a FIFO that would block forever, a device that never ends, a file far too big.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Size limits per kind of file, in bytes. Far above anything the game writes or ships.
namespace FileLimit {
inline constexpr std::size_t kContent = 64u << 20;      // a scene, template, table or material
inline constexpr std::size_t kCache = 256u << 20;       // one entry of the build-product cache
inline constexpr std::size_t kDataFile = 4u << 20;      // a data-folder file: schedule, inbox, settings
inline constexpr std::size_t kScript = 16u << 20;       // an input script
inline constexpr std::size_t kRecording = 512u << 20;   // a recorded run
}  // namespace FileLimit

struct FileRead {
  std::optional<std::string> bytes;  // the whole file, when it could be read
  bool missing = false;              // nothing at the path (not an error for most callers)
  std::string error;                 // why not, in a few words ("is a directory", ...)
};

/// Reads `file` whole when it is a regular file (a symbolic link to one counts) of at most
/// `maxBytes`. Never blocks on a FIFO, never reads a device, never throws.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Empty when `file` is absent or a regular file, else why it cannot be written as one.
std::string notARegularFile(const std::filesystem::path& file);

/// Writes `bytes` to a temporary file beside `file`, checks that every byte reached the disk's
/// cache, and renames it into place: a full disk or a crash leaves the old file whole. The
/// folder is made if needed. Empty on success, else the reason.
std::string writeFileReplacing(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
