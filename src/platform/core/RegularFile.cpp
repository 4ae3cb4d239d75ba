/*
 * Reads whole files under a size limit and replaces files through a temporary sibling, reporting
 * trouble as a short phrase that callers can put after a file name. Reading opens first and then
 * inspects the open descriptor, so the type and size belong to the very file being read. Writing
 * checks the path first, fills the sibling, and only then renames it over the target. Both share
 * the wording for wrong file types.
 */
#include "platform/core/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Expects a mode already found not to be regular; the last line catches whatever the tests above
// leave.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory, not a file";
  if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

// The shift turns bytes into whole MiB: 67108864 >> 20 gives 64, while a limit under 1 MiB would
// read as 0.
std::string tooLarge(std::size_t maxBytes) {
  return "is larger than the " + std::to_string(maxBytes >> 20) + " MiB such a file may have";
}

// Closes on every return path; a failed open leaves fd at -1, which is skipped.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileRead result;
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (d.fd < 0) {
    result.missing = errno == ENOENT;
    result.error = result.missing ? "does not exist" : std::string("cannot be opened: ") + std::strerror(errno);
    return result;
  }
  struct stat st{};
  if (::fstat(d.fd, &st) != 0) {
    result.error = std::string("cannot be read: ") + std::strerror(errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = kindOf(st.st_mode);
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.error = tooLarge(maxBytes);
    return result;
  }
  // The size from fstat is only a first guess; the loop below ends at end of file, not at this
  // count.
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // The file may have grown since fstat: read on, up to the limit.
      if (bytes.size() > maxBytes) {
        result.error = tooLarge(maxBytes);
        return result;
      }
      bytes.resize(bytes.size() + 4096);
    }
    // May return fewer bytes than asked for, so `filled` tracks the real total.
    const ssize_t n = ::read(d.fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = std::string("cannot be read: ") + std::strerror(errno);
      return result;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  // The last 4096-byte growth can carry the total past the limit, so it is checked once more.
  if (filled > maxBytes) {
    result.error = tooLarge(maxBytes);
    return result;
  }
  bytes.resize(filled);
  result.bytes = std::move(bytes);
  return result;
}

std::string notARegularFile(const std::filesystem::path& file) {
  struct stat st{};
  // An absent file gives an empty string, as there is nothing in the way of creating it.
  if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? "" : std::string("cannot be checked: ") + std::strerror(errno);
  return S_ISREG(st.st_mode) ? "" : kindOf(st.st_mode);
}

std::string writeFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
  if (std::string why = notARegularFile(file); !why.empty()) return why;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "its folder cannot be made: " + ec.message();
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::string error;
  {
    // The inner block closes the descriptor before the rename below. O_TRUNC discards what an
    // earlier interrupted write left in the sibling.
    const Descriptor d{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (d.fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
    std::size_t written = 0;
    while (written < bytes.size() && error.empty()) {
      const ssize_t n = ::write(d.fd, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = std::string("cannot be written: ") + std::strerror(errno);
      else written += static_cast<std::size_t>(n);
    }
  }
  if (error.empty()) {
    std::filesystem::rename(temp, file, ec);
    if (ec) error = "cannot be replaced: " + ec.message();
  }
  // `error` already holds its message, so reusing `ec` here loses nothing.
  if (!error.empty()) std::filesystem::remove(temp, ec);
  return error;
}

}  // namespace engine
