#pragma once
// Linked GL programs kept on disk as the driver's own binaries, so a later start skips
// compiling and linking them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace engine {

/// One sealed file per program, named by a hash of the driver (vendor, renderer, version) and
/// the program's full sources and attribute bindings. Off without a folder or where the driver
/// offers no binary format (WebGL among others). A damaged, cut or foreign file, or a binary the
/// driver refuses, means building from source again and writing the file over. Needs a current
/// GL context.
class ProgramBinaryCache {
 public:
  explicit ProgramBinaryCache(std::filesystem::path dir);

  bool enabled() const { return enabled_; }
  /// The key of a program: the driver and everything the program is made of.
  std::string keyOf(std::string_view vertexSource, std::string_view fragmentSource, std::string_view bindings) const;
  /// A linked program from the cache, or 0.
  GLuint load(const std::string& key) const;
  /// Keeps a linked program (linked with the retrievable hint); false when it could not.
  bool store(const std::string& key, GLuint program) const;
  std::filesystem::path fileFor(const std::string& key) const { return dir_ / (key + ".program"); }

 private:
  std::filesystem::path dir_;
  std::string driver_;
  bool enabled_ = false;
};

}  // namespace engine
