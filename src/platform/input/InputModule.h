#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

#include "platform/core/EngineModule.h"
#include "platform/core/Name.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputControl.h"
#include "platform/input/PointerInput.h"

namespace engine {

class Engine;
class InputRecording;

enum class CursorLockMode { None, Locked, Confined };

/// The named axes and buttons of one engine. Device events (SDL) are queued by handleEvent
/// and applied at the start of the next frame, so a press is "down" for exactly the frame
/// that sees it first. Touch controls and the script feed the same controls.
class InputModule : public EngineModule {
 public:
  explicit InputModule(Engine& engine);
  ~InputModule() override;
  static InputModule& current();

  /// Queues a device event (keyboard, mouse, finger, game controller, focus). The app calls
  /// it for every SDL event it polls.
  void handleEvent(const SDL_Event& event);
  /// Opens SDL's game-controller subsystem and the pads already plugged in (windowed runs).
  void openGamepads();
  /// Applies the queued input for this frame; runs once per frame whoever calls it first.
  void poll();
  void beginFrame() override { poll(); }
  /// Passes the frame's phone vibrations on to the pads as a short rumble.
  void endFrame() override;

  bool getButton(Name control) const;
  bool getButtonDown(Name control) const;
  bool getButtonUp(Name control) const;
  float getAxis(Name control) const;
  float getAxisRaw(Name control) const;
  /// A key by its SDL scancode name ("Escape", "A", "Left Shift"); the phone's back key
  /// counts as Escape.
  bool getKey(std::string_view keyName) const;
  bool getKeyDown(std::string_view keyName) const;
  bool getKeyUp(std::string_view keyName) const;

  // Feeding controls directly (touch controls, script). Changes take effect at once.
  void setHeld(Name control, uint32_t source, bool held);
  void setAnalog(Name control, uint32_t source, float value);
  void addDelta(Name control, float delta);
  /// Releases everything `source` holds.
  void dropSource(uint32_t source);
  /// A fresh source id for a touch control.
  uint32_t newTouchSource() { return InputSource::kTouch | ++touchSources_; }

  // Scripted input, applied at the start of the next frame.
  void scriptHold(Name control);
  void scriptRelease(Name control);
  /// Held for one frame, released the next.
  void scriptPress(Name control);
  void scriptAxis(Name control, float value);
  void scriptPointer(const PointerInput& pointer);
  void scriptClear();
  /// Presses a key by its name ("Escape", "Return", "Up") for one frame, as the keyboard would;
  /// false for a name no key has.
  bool scriptKey(std::string_view keyName);

  /// Pointer changes of this frame, for the UI.
  const std::vector<PointerInput>& pointerEvents() const { return framePointers_; }
  /// Lets the UI say when a mouse press lands on it. The left button fires only while the
  /// cursor is locked; a free cursor's click is the UI's or captures the mouse.
  void setPointerOverUi(std::function<bool(const Vec2&)> test) { pointerOverUi_ = std::move(test); }

  /// With touch emulation the mouse is a finger: it drives the UI and the touch controls,
  /// not Fire1, Aim or the look axes, and the cursor is never locked.
  void setMouseEmulatesTouch(bool on) { mouseIsTouch_ = on; }
  bool mouseEmulatesTouch() const { return mouseIsTouch_; }

  void setCursorLockMode(CursorLockMode mode);
  CursorLockMode cursorLockMode() const { return lockMode_; }
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  /// See Cursor::setImage. Without a window only the choice is kept.
  void setCursorImage(const std::string& image, Vec2 hotSpot);
  const std::string& cursorImage() const { return cursorImage_; }

  InputBindings& bindings() { return bindings_; }
  const InputBindings& bindings() const { return bindings_; }

  /// The window lost the keyboard focus in this frame.
  bool focusLostThisFrame() const { return focusLost_; }
  /// The left button went down in this frame on the view itself: not on the UI, with the
  /// cursor free and the mouse not acting as a finger. Such a click captures the mouse.
  bool viewClickedThisFrame() const { return viewClicked_; }

  /// What the script asked for, applied at the start of the next frame.
  struct ScriptAction {
    enum class Kind { Hold, Release, Press, Axis, Pointer, Clear } kind;
    Name control;
    float value = 0.0f;
    PointerInput pointer;
  };

  /// --record-input and --replay-input: from now on writes every input this module takes in
  /// (device events, the script, the autoplay) to the recording, or takes input only from it.
  void useRecording(std::unique_ptr<InputRecording> recording);
  InputRecording* recording() const { return recording_.get(); }

 private:
  InputControl& control(Name name) { return controls_[name]; }
  const InputControl* find(Name name) const;
  void apply(const SDL_Event& event);
  void applyKey(const SDL_KeyboardEvent& key, bool down);
  void applyMouseButton(const SDL_MouseButtonEvent& button, bool down);
  void applyMouseMotion(const SDL_MouseMotionEvent& motion);
  void applyFinger(const SDL_TouchFingerEvent& finger, PointerInput::Phase phase);
  void applyPadAxis(const SDL_ControllerAxisEvent& axis);
  void applyPadButton(const SDL_ControllerButtonEvent& button, bool down);
  void padAdded(int deviceIndex);
  void padRemoved(int32_t instance);
  void releaseDevices();
  void applyScript(const ScriptAction& action);
  Vec2 toDrawable(float windowX, float windowY) const;
  Vec2 drawableSize() const;
  void applyCursor();

  Engine& engine_;
  InputBindings bindings_;
  std::unordered_map<Name, InputControl> controls_;
  std::unique_ptr<InputRecording> recording_;
  std::vector<SDL_Event> queued_;
  std::vector<ScriptAction> script_;
  std::vector<Name> tapsToRelease_;
  std::vector<int> scriptKeysQueued_, scriptKeysToRelease_;
  std::vector<PointerInput> framePointers_;
  std::unordered_set<int> keysHeld_, keysDown_, keysUp_;
  std::unordered_map<int64_t, int> fingerIds_;
  std::unordered_map<uint32_t, std::pair<Name, float>> lookRates_;  // pad look stick: control and speed
  std::unordered_map<int32_t, void*> pads_;        // instance id -> SDL_GameController*
  std::function<bool(const Vec2&)> pointerOverUi_;
  bool mouseDownOnUi_ = false;
  bool mouseButtonHeld_ = false;
  bool mouseIsTouch_ = false;
  bool focusLost_ = false;
  bool viewClicked_ = false;
  bool padsOpened_ = false;
  CursorLockMode lockMode_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  std::string cursorImage_;
  SDL_Cursor* sdlCursor_ = nullptr;
  int nextFinger_ = 1;
  uint32_t touchSources_ = 0;
  int64_t polledFrame_ = -1;
  int vibrationsFelt_ = 0;
};

}  // namespace engine
