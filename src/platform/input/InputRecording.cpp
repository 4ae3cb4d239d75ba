/*
 * Turns the input of each frame into text lines and back. A recording opens its file in record(),
 * and frame() then appends what the game took in. A replay parses the whole file into maps keyed
 * by frame number before the run starts, and frame() then swaps the live input for the stored one.
 * Which of the two an object does hangs on out_ alone: it is null when replaying. Flags must come
 * before the per-frame items and the end line must be last, or the file is refused.
 */
#include "platform/input/InputRecording.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/core/TextBrief.h"

namespace engine {

namespace {

constexpr const char* kHeader = "gunfront-input 2";
// Accepted by replay() only; record() writes the newer header.
constexpr const char* kHeaderWithoutRun = "gunfront-input 1";

// Events that carry pointers (dropped files, user and window-manager events) cannot be replayed.
bool replayable(const SDL_Event& e) {
  // User events fill the top of SDL's type range, so one upper bound drops them all. write() skips
  // such events silently, while parseLine() refuses a file that holds one.
  return e.type != SDL_DROPFILE && e.type != SDL_DROPTEXT && e.type != SDL_SYSWMEVENT && e.type < SDL_USEREVENT;
}

// High digit first: the byte 0x2f becomes "2f". For an event this is its raw memory, so it reads
// back only where SDL_Event has the same size and layout.
std::string hexBytes(const void* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

bool fromHex(const std::string& text, void* data, size_t size) {
  if (text.size() != size * 2) return false;
  auto* p = static_cast<unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    char pair[3] = {text[2 * i], text[2 * i + 1], 0};
    char* end = nullptr;
    p[i] = static_cast<unsigned char>(std::strtoul(pair, &end, 16));
    // A pair such as "4g" stops strtoul after one character and fails here; by then data is partly
    // overwritten, so callers must drop it on false.
    if (end != pair + 2) return false;
  }
  return true;
}

// Goes through strtof because stream extraction does not dependably read the hex floats that %a
// writes, such as 0x1.8p+1 for 3. The whole word must be used up, so "1.5x" fails.
bool readFloat(std::istringstream& in, float& out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  out = std::strtof(word.c_str(), &end);
  return end == word.c_str() + word.size();
}

}  // namespace

std::unique_ptr<InputRecording> InputRecording::record(const std::string& file, const RunFlags& run,
                                                       std::string& error) {
  // A FIFO would hold the game until someone reads it, a device is no recording.
  if (const std::string why = notARegularFile(file); !why.empty()) {
    error = textBrief(file, 200) + " " + why;
    return nullptr;
  }
  std::unique_ptr<InputRecording> r(new InputRecording());
  r->out_ = std::fopen(file.c_str(), "w");
  if (!r->out_) {
    error = textBrief(file, 200) + ": cannot be written (" + std::strerror(errno) + ")";
    return nullptr;
  }
  r->file_ = file;
  std::fprintf(r->out_, "%s\n", kHeader);
  for (const auto& [flag, value] : run)
    std::fprintf(r->out_, "run %s%s%s\n", flag.c_str(), value.empty() ? "" : " ", value.c_str());
  // Flushing now reports an unwritable file through error, before any frame has been played.
  if (std::fflush(r->out_) != 0 || std::ferror(r->out_)) {
    error = textBrief(file, 200) + ": cannot be written (" + std::strerror(errno) + ")";
    return nullptr;
  }
  return r;
}

std::unique_ptr<InputRecording> InputRecording::replay(const std::string& file, std::string& error) {
  const std::string shown = textBrief(file, 200);
  const FileRead read = readRegularFile(file, FileLimit::kRecording);
  if (!read.bytes) {
    error = shown + " " + read.error;
    return nullptr;
  }
  std::istringstream in(*read.bytes);
  std::unique_ptr<InputRecording> r(new InputRecording());
  std::string line;
  if (!std::getline(in, line) || (line != kHeader && line != kHeaderWithoutRun)) {
    error = shown + ":1: not an input recording (expected \"" + kHeader + "\")";
    return nullptr;
  }
  const bool withRun = line == kHeader;
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    // Under the version 1 header a "run" line goes to parseLine(), which fails it for lacking a
    // frame number.
    const bool runLine = withRun && line.rfind("run ", 0) == 0;
    // One bad line rejects the whole file, and after the end line only empty lines are accepted.
    if (r->endFrame_ || !(runLine ? r->parseRunLine(line) : r->parseLine(line))) {
      error = shown + ":" + std::to_string(number) + ": not a recorded input";
      return nullptr;
    }
  }
  return r;
}

InputRecording::~InputRecording() {
  if (!out_) return;
  std::fprintf(out_, "end %" PRId64 "\n", framesSeen_);
  std::fclose(out_);
}

bool InputRecording::parseRunLine(const std::string& line) {
  if (!frames_.empty() || !frameTimes_.empty()) return false;  // the flags come first
  std::istringstream in(line.substr(4));
  std::string flag, value;
  if (!(in >> flag) || flag.rfind("--", 0) != 0) return false;
  // The value is the rest of the line, so "run --name a b" gives "a b"; a switch has nothing left
  // to read and keeps an empty value.
  std::getline(in >> std::ws, value);
  run_.emplace_back(flag, value);
  return true;
}

void InputRecording::writeFrameTime(int64_t frame, float seconds) {
  if (out_) std::fprintf(out_, "%" PRId64 " T %a\n", frame, seconds);
}

float InputRecording::frameTime(int64_t frame, float otherwise) const {
  const auto it = frameTimes_.find(frame);
  return it == frameTimes_.end() ? otherwise : it->second;
}

bool InputRecording::parseLine(const std::string& line) {
  std::istringstream in(line);
  long long frame = 0;
  std::string what;
  if (line.rfind("end ", 0) == 0) {
    in.ignore(4);
    std::string rest;
    // The run is counted in int frames: a larger end would wrap to nothing.
    if (!(in >> frame) || frame < 0 || frame > std::numeric_limits<int>::max() || (in >> rest)) return false;
    endFrame_ = frame;
    return true;
  }
  if (!(in >> frame >> what) || frame < 0) return false;
  if (what == "T") {
    float seconds = 0.0f;
    std::string rest;
    // The negated range test also refuses NaN, which strtof accepts and which a plain "below 0 or
    // above 10" would let through.
    if (!readFloat(in, seconds) || !(seconds >= 0.0f && seconds <= 10.0f) || (in >> rest)) return false;
    frameTimes_[frame] = seconds;
    return true;
  }
  // Items of one frame may be spread over the file; each kind keeps its file order within the
  // frame.
  Frame& f = frames_[frame];
  if (what == "E") {
    std::string hex;
    SDL_Event e{};
    if (!(in >> hex) || !fromHex(hex, &e, sizeof e) || !replayable(e)) return false;
    f.events.push_back(e);
    return true;
  }
  if (what == "K") {
    int code = 0;
    if (!(in >> code) || code <= SDL_SCANCODE_UNKNOWN || code >= SDL_NUM_SCANCODES) return false;
    f.scriptKeys.push_back(code);
    return true;
  }
  if (what != "A") return false;
  int kind = 0, phase = 0, id = 0;
  ScriptAction a{};
  // Kind and phase are range-checked as ints before the casts below; Clear and Up must stay the
  // last enumerators for these bounds to hold.
  if (!(in >> kind) || kind < 0 || kind > static_cast<int>(ScriptAction::Kind::Clear)) return false;
  if (!readFloat(in, a.value) || !(in >> phase >> id) || phase < 0 ||
      phase > static_cast<int>(PointerInput::Phase::Up))
    return false;
  if (!readFloat(in, a.pointer.position.x) || !readFloat(in, a.pointer.position.y)) return false;
  std::string control;
  // The control comes last on the line so that its name may contain spaces; it may also be empty,
  // as for an action that names no control.
  std::getline(in >> std::ws, control);
  a.kind = static_cast<ScriptAction::Kind>(kind);
  a.pointer.phase = static_cast<PointerInput::Phase>(phase);
  a.pointer.id = id;
  a.control = Name(control);
  f.actions.push_back(a);
  return true;
}

// Needs an open out_, which frame() checks first.
void InputRecording::write(int64_t frame, const std::vector<SDL_Event>& events,
                           const std::vector<ScriptAction>& actions, const std::vector<int>& scriptKeys) {
  for (const SDL_Event& e : events)
    if (replayable(e)) std::fprintf(out_, "%" PRId64 " E %s\n", frame, hexBytes(&e, sizeof e).c_str());
  for (const ScriptAction& a : actions)
    std::fprintf(out_, "%" PRId64 " A %d %a %d %d %a %a %s\n", frame, static_cast<int>(a.kind), a.value,
                 static_cast<int>(a.pointer.phase), a.pointer.id, a.pointer.position.x, a.pointer.position.y,
                 a.control.str().c_str());
  for (int code : scriptKeys) std::fprintf(out_, "%" PRId64 " K %d\n", frame, code);
  // Flushed each frame: a run that ends by exiting, or a crash being reported, keeps its input.
  if ((std::fflush(out_) != 0 || std::ferror(out_)) && !writeFailed_) {
    writeFailed_ = true;
    Log::warning("--record-input: could not save to " + textBrief(file_, 200) + " (" + std::strerror(errno) +
                 "); the recording is incomplete");
  }
}

void InputRecording::frame(int64_t frame, std::vector<SDL_Event>& events, std::vector<ScriptAction>& actions,
                           std::vector<int>& scriptKeys) {
  // A count, not an index: after frame 119 it is 120, and the destructor writes "end 120".
  framesSeen_ = frame + 1;
  if (out_) {
    write(frame, events, actions, scriptKeys);
    return;
  }
  auto it = frames_.find(frame);
  // Live input is dropped even when the recording has nothing for this frame, so stray key presses
  // cannot alter a replay.
  events.clear();
  actions.clear();
  scriptKeys.clear();
  if (it == frames_.end()) return;
  events = std::move(it->second.events);
  actions = std::move(it->second.actions);
  scriptKeys = std::move(it->second.scriptKeys);
  // The vectors were moved out, so the entry is spent; asking for the same frame again yields no
  // input.
  frames_.erase(it);
}

}  // namespace engine
