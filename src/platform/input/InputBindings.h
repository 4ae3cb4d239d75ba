#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

#include "platform/core/Name.h"

namespace engine {

/// Where an input came from, so a control knows which holds belong together and a lost
/// device can drop exactly its own.
namespace InputSource {
inline constexpr uint32_t kKeyboard = 0x1000'0000u;
inline constexpr uint32_t kMouse = 0x2000'0000u;
inline constexpr uint32_t kPad = 0x3000'0000u;
inline constexpr uint32_t kTouch = 0x4000'0000u;
inline constexpr uint32_t kScript = 0x5000'0000u;
inline constexpr uint32_t kKindMask = 0xF000'0000u;
inline uint32_t key(SDL_Scancode code) { return kKeyboard | static_cast<uint32_t>(code); }
inline uint32_t mouseButton(int button) { return kMouse | static_cast<uint32_t>(button); }
inline uint32_t pad(int32_t instance, int index) {
  return kPad | ((static_cast<uint32_t>(instance) & 0xFFFFu) << 8) | (static_cast<uint32_t>(index) & 0xFFu);
}
inline bool isPad(uint32_t source, int32_t instance) {
  return (source & 0xFFFF'FF00u) == (kPad | ((static_cast<uint32_t>(instance) & 0xFFFFu) << 8));
}
inline uint32_t kind(uint32_t source) { return source & kKindMask; }
}  // namespace InputSource

struct KeyBinding {
  SDL_Scancode key;
  Name control;
  float value;  // +1 for buttons and positive axis ends, -1 for negative ends
};
struct MouseBinding {
  int button;  // SDL_BUTTON_LEFT, ...
  Name control;
};
struct PadButtonBinding {
  SDL_GameControllerButton button;
  Name control;
};

enum class PadAxisUse {
  Move,     // stick: analog value on the control (Vertical inverted so that up is +1)
  Look,     // stick: look speed, turned into per-frame deltas on "Mouse X"/"Mouse Y"
  Trigger,  // 0..1 analog on the control, and a held button past the press threshold
};
struct PadAxisBinding {
  SDL_GameControllerAxis axis;
  Name control;
  PadAxisUse use;
  float scale;  // -1 inverts; for Look, axis units per second at full deflection
  Name triggerButton;  // Trigger only: an extra button held with it (empty: none)
};

/// The default map from devices to the named axes and buttons.
struct InputBindings {
  std::vector<KeyBinding> keys;
  std::vector<MouseBinding> mouse;
  std::vector<PadButtonBinding> padButtons;
  std::vector<PadAxisBinding> padAxes;
  float mouseSensitivity = 0.03f;  // axis units per pixel of mouse movement
  bool lookSmoothing = false;      // the look eases towards where the input points instead of following it
  float stickDeadZone = 0.2f;
  float triggerPressAt = 0.5f;

  static InputBindings defaults();

  /// The names of the keys that push `control` towards `value` (+1, or -1 for the negative end
  /// of an axis), in binding order, as the settings file writes them ("Space", "Left Shift").
  std::vector<std::string> keyNames(Name control, float value = 1.0f) const;
  /// The mouse buttons bound to `control` ("Left Mouse", "Right Mouse", ...).
  std::vector<std::string> mouseNames(Name control) const;
};

}  // namespace engine
