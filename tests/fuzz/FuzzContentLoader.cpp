// Scene, template and table JSON into live objects: every input either builds or is refused with a
// ContentError; anything else (another exception, a crash, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace {
engine::Engine& sharedEngine() {
  static engine::Engine engine([] {
    engine::EngineConfig config;
    config.contentDir = GF_CONTENT_DIR;  // so that templates and assets named by the input resolve
    return config;
  }());
  engine.log().setEnabled(false);
  return engine;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = sharedEngine();
  const engine::Json doc = engine::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  try {
    for (engine::GameObject* root : engine::ContentLoader(engine).loadJson(doc, "fuzz.json"))
      engine.world().destroyImmediate(root);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
