// The --input-script parser: any text is parsed or refused with a short, printable reason naming
// its line.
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
  if (autoplay::parseInputScript(text, lines, error)) return 0;
  if (error.empty()) std::abort();  // refused without a reason
  // The reason is one short line of plain text, whatever the script held.
  if (error.size() > 4096) std::abort();
  for (const unsigned char c : error)
    if (c < 0x20 || c >= 0x7f) std::abort();
  return 0;
}
