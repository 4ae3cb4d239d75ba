/*
 * Keeps linked GL programs as driver binaries in sealed files and hands them back on a later
 * start. The constructor decides once whether caching can work and records the driver's identity.
 * keyOf hashes that identity together with the program's parts, and load and store use the
 * resulting key both as the file name and as a check inside the file. Failures come back as 0 or
 * false, so the caller can fall back to building from source.
 */
#include "platform/render/ProgramBinaryCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/CacheFile.h"
#include "platform/core/ContentHash.h"

namespace engine {

namespace {

struct Header {
  std::uint32_t magic = 0x50534647;  // "GFSP"
  std::uint32_t version = 1;
  std::uint32_t format = 0;
  std::uint32_t size = 0;
  char key[16] = {};  // the file's own key: a file copied under another name is foreign
};

// A key longer than the 16-byte field is cut to its first 16 characters and a shorter one is
// padded with zeros, so load and store compare the same bytes.
Header headerFor(const std::string& key) {
  Header h;
  std::memcpy(h.key, key.data(), std::min(key.size(), sizeof h.key));
  return h;
}

std::string glString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

}  // namespace

ProgramBinaryCache::ProgramBinaryCache(std::filesystem::path dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  // Where program binaries are unknown the query above raises an error and leaves formats at 0;
  // the error is cleared so that later checks do not see it.
  while (glGetError() != GL_NO_ERROR) {
  }
  enabled_ = formats > 0;
  driver_ = glString(GL_VENDOR) + '\n' + glString(GL_RENDERER) + '\n' + glString(GL_VERSION) + '\n' +
            glString(GL_SHADING_LANGUAGE_VERSION);
}

std::string ProgramBinaryCache::keyOf(std::string_view vertexSource, std::string_view fragmentSource,
                                      std::string_view bindings) const {
  ContentHash h;
  // Each part is preceded by its length, so text moving from one part to the next changes the key:
  // "ab" then "c" hashes differently from "a" then "bc".
  for (std::string_view part : {std::string_view(driver_), vertexSource, fragmentSource, bindings}) {
    const std::uint64_t size = part.size();
    h.addValue(size);
    h.add(part.data(), part.size());
  }
  return h.hex();
}

GLuint ProgramBinaryCache::load(const std::string& key) const {
  if (!enabled_) return 0;
  std::optional<std::vector<std::uint8_t>> bytes = readCacheFile(fileFor(key));
  // The size test must come before the copy below, which reads a whole header.
  if (!bytes || !unsealCacheBytes(*bytes) || bytes->size() < sizeof(Header)) return 0;
  Header header;
  std::memcpy(&header, bytes->data(), sizeof header);
  const Header expected = headerFor(key);
  // The payload must fill the rest exactly: with the 32-byte header and a size of 1000, 1032
  // unsealed bytes are expected.
  if (header.magic != expected.magic || header.version != expected.version ||
      std::memcmp(header.key, expected.key, sizeof header.key) != 0 || bytes->size() - sizeof header != header.size ||
      header.size == 0)
    return 0;
  const GLuint program = glCreateProgram();
  glProgramBinary(program, header.format, bytes->data() + sizeof header, static_cast<GLsizei>(header.size));
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  // A refused binary can raise an error too; the link status alone decides.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (!ok) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

bool ProgramBinaryCache::store(const std::string& key, GLuint program) const {
  if (!enabled_) return false;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return false;
  Header header = headerFor(key);
  // The driver writes its binary straight behind the space left for the header, which is filled in
  // once format and length are known.
  std::vector<std::uint8_t> out(sizeof header + static_cast<std::size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, out.data() + sizeof header);
  while (glGetError() != GL_NO_ERROR) {
  }
  if (written <= 0 || written > length) return false;
  // The driver may write less than it announced, so the unused tail is cut before sealing.
  out.resize(sizeof header + static_cast<std::size_t>(written));
  header.format = format;
  header.size = static_cast<std::uint32_t>(written);
  std::memcpy(out.data(), &header, sizeof header);
  sealCacheBytes(out);
  return writeCacheFile(fileFor(key), out);
}

}  // namespace engine
