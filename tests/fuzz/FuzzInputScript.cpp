// The --input-script parser: any text is parsed or refused with a reason naming its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "autoplay/InputScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<autoplay::ScriptLine> lines;
  std::string error;
  if (!autoplay::parseInputScript(text, lines, error) && error.empty()) std::abort();  // refused without a reason
  return 0;
}
