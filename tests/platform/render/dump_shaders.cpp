// Writes every shader as the renderer compiles it, in both dialects, for glslang's validator:
// <dir>/<name>.<es|core>.<vert|frag>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/render/GlProgram.h"
#include "platform/render/ShaderSources.h"

// Takes exactly one argument, the output directory; any other count prints the usage and returns 1
// before anything is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 1;
  }
  const std::filesystem::path dir = argv[1];
  // Makes missing parents too and accepts a folder that exists, so a rerun overwrites the earlier
  // files.
  std::filesystem::create_directories(dir);
  const std::pair<engine::GlDialect, const char*> dialects[] = {{engine::GlDialect::Es300, "es"},
                                                                {engine::GlDialect::Desktop330, "core"}};
  for (const auto& [dialect, tag] : dialects)
    for (const engine::shaders::NamedShader& shader : engine::shaders::kAllShaders) {
      // A fragment shader named "x" becomes x.es.frag and x.core.frag; glslang picks the stage
      // from the extension.
      const std::string file = std::string(shader.name) + "." + tag + (shader.fragment ? ".frag" : ".vert");
      std::ofstream(dir / file) << engine::shaderPrefix(dialect) << shader.body;
    }
  return 0;
}
