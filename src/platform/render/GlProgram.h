#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/Window.h"

namespace engine {
class ProgramBinaryCache;
}

namespace engine {

/// The `#version` line (and ES precision defaults) put in front of every shader body, so one
/// source serves GLSL 330 core and GLSL ES 300.
std::string shaderPrefix(GlDialect dialect);

/// A linked GL shader program with cached uniform locations. Needs a current GL context.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links the two shader bodies for `dialect`; attributes are bound to the given
  /// locations before linking. Returns false and fills `error` with the compiler log. With a
  /// `cache` (optional) the linked program comes from it when it holds one and goes into it
  /// when it is built.
  bool build(GlDialect dialect, std::string_view vertexBody, std::string_view fragmentBody,
             const std::vector<std::pair<GLuint, const char*>>& attributes, std::string& error,
             const ProgramBinaryCache* cache = nullptr);
  /// True when the last build came from the cache.
  bool fromCache() const { return fromCache_; }
  void use() const { glUseProgram(program_); }
  /// Location of a uniform, -1 when the program has none of that name (setting -1 is a no-op).
  GLint uniform(const char* name);
  GLuint id() const { return program_; }

 private:
  void adopt(GLuint program);

  GLuint program_ = 0;
  bool fromCache_ = false;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
