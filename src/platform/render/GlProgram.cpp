/*
 * Compiles and links a shader pair into one GL program, or takes the linked binary from a
 * ProgramBinaryCache. GlProgram::build makes a cache key from the sources and attribute bindings,
 * tries the cache, and on a miss compiles, binds attributes, links and stores the result. Both
 * routes end in adopt, which swaps the new program in and empties the uniform locations. A failed
 * build returns before adopt, so the previous program stays usable.
 */
#include "platform/render/GlProgram.h"

#include "platform/render/ProgramBinaryCache.h"

namespace engine {

namespace {
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating NUL in this length; a zero length still gives a one-byte string.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

std::string shaderPrefix(GlDialect dialect) {
  if (dialect == GlDialect::Es300) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(GlDialect dialect, std::string_view vertexBody, std::string_view fragmentBody,
                      const std::vector<std::pair<GLuint, const char*>>& attributes, std::string& error,
                      const ProgramBinaryCache* cache) {
  std::string prefix = shaderPrefix(dialect);
  std::string key;
  if (cache && cache->enabled()) {
    std::string bindings;
    // Locations are fixed into the linked binary, so they belong in the key: location 3 with name
    // "model" adds "3=model;".
    for (const auto& [location, name] : attributes) bindings += std::to_string(location) + '=' + name + ';';
    key = cache->keyOf(prefix + std::string(vertexBody), prefix + std::string(fragmentBody), bindings);
    // Zero means a miss and falls through to a normal compile.
    if (GLuint cached = cache->load(key)) {
      adopt(cached);
      fromCache_ = true;
      return true;
    }
  }
  GLuint vs = compile(GL_VERTEX_SHADER, prefix + std::string(vertexBody), error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, prefix + std::string(fragmentBody), error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  for (const auto& [location, name] : attributes) glBindAttribLocation(program, location, name);
  // A non-empty key also implies a non-null, enabled cache. Like the attribute locations, the hint
  // only counts if set before linking.
  if (!key.empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  // Still attached, the shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + infoLog(program, true);
    glDeleteProgram(program);
    return false;
  }
  adopt(program);
  fromCache_ = false;
  if (!key.empty()) cache->store(key, program);
  return true;
}

void GlProgram::adopt(GLuint program) {
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // Locations belong to one linked program, so the old ones may not be used with the new one.
  uniforms_.clear();
}

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = glGetUniformLocation(program_, name);
  // A result of -1 is stored too, so an absent name costs one GL query per program.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace engine
