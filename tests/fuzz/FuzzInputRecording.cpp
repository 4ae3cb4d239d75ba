// A replay file from a player's bug report: any file is refused with a line or replays, and the
// run flags it holds are taken or refused by name, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/RecordedRun.h"
#include "platform/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path file = fs::temp_directory_path() / ("gunfront-fuzz-" + std::to_string(getpid()) + ".rec");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<long>(size));
  std::string error;
  const auto replay = engine::InputRecording::replay(file.string(), error);
  if (!replay) {
    if (error.empty()) std::abort();  // refused without a reason
    return 0;
  }
  // The run is counted in int frames: a longer one would wrap to nothing.
  if (replay->endFrame() && *replay->endFrame() > std::numeric_limits<int>::max()) std::abort();
  gunfront::Options options;
  error.clear();
  if (!gunfront::RecordedRun::adopt(replay->run(), options, error) && error.empty()) std::abort();
  std::vector<SDL_Event> events;
  std::vector<engine::InputRecording::ScriptAction> actions;
  std::vector<int> keys;
  for (int64_t frame = 0; frame < 64; ++frame) {
    replay->frame(frame, events, actions, keys);
    const float seconds = replay->frameTime(frame, 1.0f / 60.0f);
    if (!(seconds >= 0.0f && seconds <= 10.0f)) std::abort();
  }
  return 0;
}
