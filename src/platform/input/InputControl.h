#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// One named axis or button, fed by any number of sources at once (keys, mouse buttons, pad
/// buttons and sticks, touch controls, the script). Digital sources hold a value (+1/-1);
/// analog sources set a value that lasts until changed; deltas (mouse and look-pad movement)
/// last for one frame.
class InputControl {
 public:
  /// Holds (value != 0) or releases (0) the control from `source`; tracks press edges. A
  /// release in the frame of its press takes effect at the next frame, so the press is seen held.
  void setDigital(uint32_t source, float value);
  /// Sets an analog contribution; 0 removes it.
  void setAnalog(uint32_t source, float value);
  void addDelta(float delta) { delta_ += delta; }
  /// Drops every contribution of sources for which `match(source)` is true.
  template <class F>
  void dropSources(F&& match);

  /// Start of a frame: press/release edges and deltas of the last frame end.
  void beginFrame();
  /// Advances the smoothed value by `dt` seconds towards the digital target.
  void smooth(float dt);

  bool held() const { return !digital_.empty(); }
  bool pressedThisFrame() const { return down_; }
  bool releasedThisFrame() const { return up_; }
  /// The strongest of the digital sum (clamped to -1..1) and the analog values, plus deltas.
  float raw() const;
  /// Digital input eased in and out at kSensitivity per second; analog input and deltas as raw.
  float smoothed() const;

  static constexpr float kSensitivity = 3.0f;

 private:
  float digitalSum() const;
  std::unordered_map<uint32_t, float> digital_;
  std::unordered_map<uint32_t, float> analog_;
  std::unordered_map<uint32_t, bool> pressedNow_;
  std::vector<uint32_t> releaseNextFrame_;
  float delta_ = 0.0f;
  float smoothed_ = 0.0f;
  bool down_ = false;
  bool up_ = false;
};

template <class F>
void InputControl::dropSources(F&& match) {
  const bool wasHeld = held();
  std::erase_if(digital_, [&](const auto& kv) { return match(kv.first); });
  std::erase_if(analog_, [&](const auto& kv) { return match(kv.first); });
  if (wasHeld && !held()) up_ = true;
}

}  // namespace engine
