/*
 * Turns SDL events and scripted actions into named controls, key sets and pointer events. Events
 * and actions only wait in queues until poll applies them, once per frame: it ends the last
 * frame's edges, releases scripted taps, applies device events, then script actions, then look
 * rates and smoothing. Each contribution carries a source number, so a lost pad, a lost focus or a
 * script clear drops just its own holds. The cursor mode decides whether the mouse turns the view
 * or acts as a pointer.
 */
#include "platform/input/InputModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL2/SDL.h>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecording.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Window.h"

namespace engine {

namespace {

// Maps a stick reading to -1..1 with the dead zone cut out and the rest stretched, so the value
// starts from 0 at the zone's edge instead of jumping. With a dead zone of 0.2, a deflection of
// 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The clamp matters for -32768, which would land just below -1.
float stickValue(int16_t raw, float deadZone) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float a = std::fabs(v);
  if (a < deadZone) return 0.0f;
  return std::copysign((a - deadZone) / (1.0f - deadZone), v);
}

}  // namespace

InputModule::InputModule(Engine& engine) : engine_(engine), bindings_(InputBindings::defaults()) {}

// Takes ownership; poll hands the recording its queues from the next polled frame on.
void InputModule::useRecording(std::unique_ptr<InputRecording> recording) { recording_ = std::move(recording); }

InputModule::~InputModule() {
  if (sdlCursor_) SDL_FreeCursor(sdlCursor_);
  // Pads are closed before their subsystem shuts down, which happens only if openGamepads started
  // it.
  for (auto& [instance, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  if (padsOpened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputModule& InputModule::current() { return Engine::current().module<InputModule>(); }

// Only queues, so controls change at one point of the frame, in poll, and not whenever an event
// arrives.
void InputModule::handleEvent(const SDL_Event& event) { queued_.push_back(event); }

// Does nothing once the subsystem is up; after a failure the flag stays false, so a later call
// tries again.
void InputModule::openGamepads() {
  if (padsOpened_) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine_.log().write(LogLevel::Warning, std::string("no game controllers: ") + SDL_GetError());
    return;
  }
  // Set before the loop, because padAdded ignores devices while this is false.
  padsOpened_ = true;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) padAdded(i);
}

namespace {
/// A key event of the scripted driver, shaped as the keyboard's.
SDL_KeyboardEvent scriptKeyEvent(int code) {
  SDL_KeyboardEvent k{};
  k.keysym.scancode = static_cast<SDL_Scancode>(code);
  return k;
}
}  // namespace

void InputModule::poll() {
  const int64_t frame = engine_.clock().frameCount();
  // A second call in the same frame must not run, as it would end the press edges before all
  // readers saw them.
  if (frame == polledFrame_) return;
  polledFrame_ = frame;
  for (auto& [name, c] : controls_) c.beginFrame();
  keysDown_.clear();
  keysUp_.clear();
  framePointers_.clear();
  focusLost_ = false;
  viewClicked_ = false;
  // Comes after beginFrame, which has forgotten last frame's presses; the release therefore takes
  // effect now and its up edge belongs to this frame.
  for (Name n : tapsToRelease_) control(n).setDigital(InputSource::kScript, 0.0f);
  tapsToRelease_.clear();

  // Runs before the queues are emptied below, while they still hold this frame's whole input.
  if (recording_) recording_->frame(frame, queued_, script_, scriptKeysQueued_);
  // Handlers may queue more (a test feeding input from a hook); take what is there now.
  std::vector<SDL_Event> events;
  events.swap(queued_);
  // A scripted key goes down in one poll and up in the next. Last frame's keys are let go before
  // the new events, so pressing the same key again gives a fresh down edge; the swap then notes
  // the keys whose down events are about to be applied.
  for (int code : std::exchange(scriptKeysToRelease_, {})) applyKey(scriptKeyEvent(code), false);
  scriptKeysToRelease_.swap(scriptKeysQueued_);
  for (const SDL_Event& e : events) apply(e);
  std::vector<ScriptAction> actions;
  actions.swap(script_);
  for (const ScriptAction& a : actions) applyScript(a);

  // Unscaled time keeps the look and the easing independent of the game's time scale. A frame
  // without elapsed time uses the configured frame time instead.
  float dt = engine_.clock().unscaledDeltaTime();
  if (dt <= 0.0f) dt = engine_.config().fixedFrameTime;
  // A stick held still sends no events, so its stored rate is added again each frame. At a rate of
  // 40 and a dt of 0.02 that is 0.8 axis units.
  for (const auto& [source, rate] : lookRates_) {
    (void)source;
    control(rate.first).addDelta(rate.second * dt);
  }
  // Last, so the easing heads for the digital target left by all of this frame's input.
  for (auto& [name, c] : controls_) c.smooth(dt);
}

// Gives null for a control that has no entry yet; the getters below read that as not held or 0, so
// asking for an unknown name creates nothing.
const InputControl* InputModule::find(Name name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : &it->second;
}

bool InputModule::getButton(Name c) const {
  const InputControl* ctl = find(c);
  return ctl && ctl->held();
}
bool InputModule::getButtonDown(Name c) const {
  const InputControl* ctl = find(c);
  return ctl && ctl->pressedThisFrame();
}
bool InputModule::getButtonUp(Name c) const {
  const InputControl* ctl = find(c);
  return ctl && ctl->releasedThisFrame();
}
float InputModule::getAxis(Name c) const {
  const InputControl* ctl = find(c);
  return ctl ? ctl->smoothed() : 0.0f;
}
float InputModule::getAxisRaw(Name c) const {
  const InputControl* ctl = find(c);
  return ctl ? ctl->raw() : 0.0f;
}

namespace {
// Scancode names are a fixed table in SDL, usable before SDL is initialised.
int scancodeOf(std::string_view name) { return SDL_GetScancodeFromName(std::string(name).c_str()); }
template <class Set>
bool keyIn(const Set& set, std::string_view name) {
  // An unknown name is simply not held. Only Escape has a second key that counts for it, the back
  // key; asking for the back key by its own name does not match Escape.
  const int code = scancodeOf(name);
  if (code == SDL_SCANCODE_UNKNOWN) return false;
  if (set.count(code)) return true;
  return code == SDL_SCANCODE_ESCAPE && set.count(SDL_SCANCODE_AC_BACK);
}
}  // namespace

bool InputModule::getKey(std::string_view keyName) const { return keyIn(keysHeld_, keyName); }
bool InputModule::getKeyDown(std::string_view keyName) const { return keyIn(keysDown_, keyName); }
bool InputModule::getKeyUp(std::string_view keyName) const { return keyIn(keysUp_, keyName); }

void InputModule::setHeld(Name c, uint32_t source, bool held) { control(c).setDigital(source, held ? 1.0f : 0.0f); }
void InputModule::setAnalog(Name c, uint32_t source, float value) { control(c).setAnalog(source, value); }
void InputModule::addDelta(Name c, float delta) { control(c).addDelta(delta); }

// Ends the source's holds, analog values and look rate on every control. A delta already added
// this frame stays until the next beginFrame.
void InputModule::dropSource(uint32_t source) {
  for (auto& [name, c] : controls_) c.dropSources([&](uint32_t s) { return s == source; });
  lookRates_.erase(source);
}

// ---- script ----------------------------------------------------------------------------

void InputModule::scriptHold(Name c) { script_.push_back({ScriptAction::Kind::Hold, c, 0.0f, {}}); }
// Release, like the other script calls, takes effect in the next poll, in call order and after
// that poll's device events.
void InputModule::scriptRelease(Name c) { script_.push_back({ScriptAction::Kind::Release, c, 0.0f, {}}); }
void InputModule::scriptPress(Name c) { script_.push_back({ScriptAction::Kind::Press, c, 0.0f, {}}); }
void InputModule::scriptAxis(Name c, float value) { script_.push_back({ScriptAction::Kind::Axis, c, value, {}}); }
void InputModule::scriptPointer(const PointerInput& p) {
  script_.push_back({ScriptAction::Kind::Pointer, {}, 0.0f, p});
}
// Queues a real key-down event, so the key passes through applyKey and its bindings like one from
// the keyboard. An unknown name queues nothing and returns false.
bool InputModule::scriptKey(std::string_view keyName) {
  const int code = scancodeOf(keyName);
  if (code == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event e{};
  e.key = scriptKeyEvent(code);
  e.type = SDL_KEYDOWN;  // after the union member, whose first field it is
  queued_.push_back(e);
  scriptKeysQueued_.push_back(code);
  return true;
}

void InputModule::scriptClear() { script_.push_back({ScriptAction::Kind::Clear, {}, 0.0f, {}}); }

void InputModule::applyScript(const ScriptAction& a) {
  switch (a.kind) {
    case ScriptAction::Kind::Hold: control(a.control).setDigital(InputSource::kScript, 1.0f); break;
    case ScriptAction::Kind::Release: control(a.control).setDigital(InputSource::kScript, 0.0f); break;
    case ScriptAction::Kind::Press:
      // The release waits for the next poll, so a tap is held for one frame and reports its up
      // edge in the following one. Taps and holds share the script's source, so the end of a tap
      // also ends a hold on the same control.
      control(a.control).setDigital(InputSource::kScript, 1.0f);
      tapsToRelease_.push_back(a.control);
      break;
    case ScriptAction::Kind::Axis: control(a.control).setAnalog(InputSource::kScript, a.value); break;
    case ScriptAction::Kind::Pointer: framePointers_.push_back(a.pointer); break;
    // Drops only what the script holds; keys, mouse, pads and touch keep theirs.
    case ScriptAction::Kind::Clear:
      for (auto& [name, c] : controls_)
        c.dropSources([](uint32_t s) { return s == InputSource::kScript; });
      break;
  }
}

// ---- devices ---------------------------------------------------------------------------

void InputModule::apply(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: applyKey(e.key, true); break;
    case SDL_KEYUP: applyKey(e.key, false); break;
    case SDL_MOUSEBUTTONDOWN: applyMouseButton(e.button, true); break;
    case SDL_MOUSEBUTTONUP: applyMouseButton(e.button, false); break;
    case SDL_MOUSEMOTION: applyMouseMotion(e.motion); break;
    // Notches of this frame, away from the player positive.
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so it is negated back. Several wheel events in
      // a frame add up.
      control("Mouse ScrollWheel")
          .addDelta(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_FINGERDOWN: applyFinger(e.tfinger, PointerInput::Phase::Down); break;
    case SDL_FINGERMOTION: applyFinger(e.tfinger, PointerInput::Phase::Move); break;
    case SDL_FINGERUP: applyFinger(e.tfinger, PointerInput::Phase::Up); break;
    case SDL_CONTROLLERAXISMOTION: applyPadAxis(e.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN: applyPadButton(e.cbutton, true); break;
    case SDL_CONTROLLERBUTTONUP: applyPadButton(e.cbutton, false); break;
    // SDL gives a device index when a pad is added but an instance id when it is removed, hence
    // the different parameters of the two handlers.
    case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Applied in event order, so a key event later in the same queue still counts.
        releaseDevices();
        focusLost_ = true;
      }
      break;
    default: break;
  }
}

void InputModule::applyKey(const SDL_KeyboardEvent& key, bool down) {
  // Auto-repeat is no new press.
  if (key.repeat) return;
  const int code = key.keysym.scancode;
  if (down) {
    // The sets give one edge per change: a second down of a held key adds none, and an up without
    // a known down, as after releaseDevices, is not reported.
    if (keysHeld_.insert(code).second) keysDown_.insert(code);
  } else if (keysHeld_.erase(code)) {
    keysUp_.insert(code);
  }
  // One key may drive several controls, as Space does "Jump" and "UiSubmit". The key itself is the
  // source, so with A and Left both held, letting go of one keeps "Horizontal" at -1.
  for (const KeyBinding& b : bindings_.keys)
    if (b.key == code) control(b.control).setDigital(InputSource::key(b.key), down ? b.value : 0.0f);
}

void InputModule::applyMouseButton(const SDL_MouseButtonEvent& button, bool down) {
  if (button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger; the finger counts
  const Vec2 at = toDrawable(static_cast<float>(button.x), static_cast<float>(button.y));
  // In touch mode the mouse is a finger, so the lock does not count.
  const bool locked = lockMode_ == CursorLockMode::Locked && !mouseIsTouch_;
  const bool left = button.button == SDL_BUTTON_LEFT;
  if (left && !locked) {
    framePointers_.push_back({down ? PointerInput::Phase::Down : PointerInput::Phase::Up, PointerInput::kMousePointer, at});
    mouseButtonHeld_ = down;
    // In touch mode each press counts as on the UI, so the mouse never reports a click on the view
    // there.
    if (down) mouseDownOnUi_ = mouseIsTouch_ || (pointerOverUi_ && pointerOverUi_(at));
    if (down && !mouseDownOnUi_) viewClicked_ = true;
  }
  // As a finger, the mouse produces pointer events only and never reaches the bound controls.
  if (mouseIsTouch_) return;
  // With the cursor free a press belongs to the UI or captures the mouse; it fires only once
  // captured. Its release must still let go.
  if (left && down && !locked) return;
  for (const MouseBinding& b : bindings_.mouse)
    if (b.button == button.button)
      control(b.control).setDigital(InputSource::mouseButton(b.button), down ? 1.0f : 0.0f);
}

// With the cursor locked, movement becomes look deltas: 10 pixels right at the default sensitivity
// of 0.03 add 0.3. SDL's y grows downwards, so it is negated to make up positive. With the cursor
// free, movement is passed on only as a drag while the left button is held.
void InputModule::applyMouseMotion(const SDL_MouseMotionEvent& motion) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  const bool locked = lockMode_ == CursorLockMode::Locked && !mouseIsTouch_;
  if (locked) {
    control("Mouse X").addDelta(static_cast<float>(motion.xrel) * bindings_.mouseSensitivity);
    control("Mouse Y").addDelta(-static_cast<float>(motion.yrel) * bindings_.mouseSensitivity);
    return;
  }
  if (mouseButtonHeld_)
    framePointers_.push_back({PointerInput::Phase::Move, PointerInput::kMousePointer,
                              toDrawable(static_cast<float>(motion.x), static_cast<float>(motion.y))});
}

// Gives each touch its own pointer number from its down to its up; the same finger gets a new one
// next time.
void InputModule::applyFinger(const SDL_TouchFingerEvent& finger, PointerInput::Phase phase) {
  auto it = fingerIds_.find(finger.fingerId);
  if (it == fingerIds_.end()) {
    if (phase != PointerInput::Phase::Down) return;  // a finger we never saw go down
    it = fingerIds_.emplace(finger.fingerId, nextFinger_++).first;
  }
  const Vec2 size = drawableSize();
  // SDL reports fingers as 0..1 of the window, so 0.5 across a width of 1280 is 640. The number is
  // read here, before an up event erases its entry.
  framePointers_.push_back({phase, it->second, {finger.x * size.x, finger.y * size.y}});
  if (phase == PointerInput::Phase::Up) fingerIds_.erase(it);
}

void InputModule::applyPadAxis(const SDL_ControllerAxisEvent& axis) {
  for (const PadAxisBinding& b : bindings_.padAxes) {
    if (b.axis != axis.axis) continue;
    // Axes count from 0x80 and buttons from 0x40, so axis 0 and button 0 of one pad remain
    // separate sources and neither can release the other.
    const uint32_t source = InputSource::pad(axis.which, 0x80 + axis.axis);
    switch (b.use) {
      case PadAxisUse::Move:
        // Inside the dead zone this is 0, which removes the stick's contribution.
        control(b.control).setAnalog(source, stickValue(axis.value, bindings_.stickDeadZone) * b.scale);
        break;
      case PadAxisUse::Look: {
        const float v = stickValue(axis.value, bindings_.stickDeadZone) * b.scale;
        // Only the rate is stored; poll turns it into movement. A centred stick must erase it, or
        // the view would keep turning.
        if (v == 0.0f) lookRates_.erase(source);
        else lookRates_[source] = {b.control, v};
        break;
      }
      case PadAxisUse::Trigger: {
        // A trigger gives an analog value from the first touch but counts as held only from the
        // threshold: at 0.5, a reading of 16384 presses and 16383 does not. Repeated events on the
        // same side of it make no new edge.
        const float v = std::clamp(static_cast<float>(axis.value) / 32767.0f, 0.0f, 1.0f);
        control(b.control).setAnalog(source, v * b.scale);
        const float held = v >= bindings_.triggerPressAt ? 1.0f : 0.0f;
        control(b.control).setDigital(source, held);
        if (!b.triggerButton.empty()) control(b.triggerButton).setDigital(source, held);
        break;
      }
    }
  }
}

void InputModule::applyPadButton(const SDL_ControllerButtonEvent& button, bool down) {
  for (const PadButtonBinding& b : bindings_.padButtons)
    if (b.button == button.button)
      control(b.control).setDigital(InputSource::pad(button.which, 0x40 + button.button), down ? 1.0f : 0.0f);
}

// Pads are stored by instance id, since a device index can change as pads come and go. SDL counts
// opens of the same pad, so closing the duplicate leaves the first one open.
void InputModule::padAdded(int deviceIndex) {
  if (!padsOpened_) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(instance)) {
    SDL_GameControllerClose(pad);  // already open (plugged in before start-up)
    return;
  }
  pads_[instance] = pad;
  engine_.log().write(LogLevel::Info, std::string("game controller: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
}

// Drops the pad's holds and look rates first, because no release events will follow from it;
// otherwise a button held at unplugging would stay down.
void InputModule::padRemoved(int32_t instance) {
  for (auto& [name, c] : controls_) c.dropSources([&](uint32_t s) { return InputSource::isPad(s, instance); });
  std::erase_if(lookRates_, [&](const auto& kv) { return InputSource::isPad(kv.first, instance); });
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
  pads_.erase(it);
}

// Compares a running count, so several vibrations requested within one frame give a single rumble.
void InputModule::endFrame() {
  const int vibrations = engine_.application().vibrations;
  if (vibrations == vibrationsFelt_) return;
  vibrationsFelt_ = vibrations;
  // About what a phone's short buzz feels like; pads without motors ignore it.
  for (const auto& [instance, pad] : pads_)
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(pad), 0x6000, 0x9000, 150);
}

// Pads, touch and the script keep their holds. Since poll has already cleared the edges, the ups
// made here are visible for the rest of this frame.
void InputModule::releaseDevices() {
  // Keys released while another window has focus never reach us; let go of everything.
  for (auto& [name, c] : controls_)
    c.dropSources([](uint32_t s) {
      const uint32_t k = InputSource::kind(s);
      return k == InputSource::kKeyboard || k == InputSource::kMouse;
    });
  for (int code : keysHeld_) keysUp_.insert(code);
  keysHeld_.clear();
  mouseButtonHeld_ = false;
}

// ---- screen and cursor -----------------------------------------------------------------

Vec2 InputModule::toDrawable(float x, float y) const {
  // Mouse events come in window units while pointers use drawable pixels: at a scale of 2, (100,
  // 50) becomes (200, 100). Without a window the scale is 1.
  const RenderModule* render = engine_.findModule<RenderModule>();
  const float scale = render && render->window() ? render->window()->pixelScale() : 1.0f;
  return {x * scale, y * scale};
}

Vec2 InputModule::drawableSize() const {
  if (const RenderModule* render = engine_.findModule<RenderModule>()) return Vec2(render->screenSize());
  // Keeps finger positions usable when the engine has no renderer.
  return {1280.0f, 720.0f};
}

void InputModule::setCursorLockMode(CursorLockMode mode) {
  if (mode == lockMode_) return;
  lockMode_ = mode;
  // A release under the lock no longer reaches the pointer branch of applyMouseButton, so the flag
  // would stay set and plain movement after unlocking would look like a drag.
  if (mode == CursorLockMode::Locked) mouseButtonHeld_ = false;
  applyCursor();
}

void InputModule::setCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  applyCursor();
}

// Brings SDL in line with the stored mode and visibility; without a window they are only
// remembered. Confined keeps the pointer inside the window but leaves it visible and free to move.
void InputModule::applyCursor() {
  const RenderModule* render = engine_.findModule<RenderModule>();
  Window* window = render ? render->window() : nullptr;
  if (!window || !window->sdlWindow()) return;
  const bool locked = lockMode_ == CursorLockMode::Locked && !mouseIsTouch_;
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(window->sdlWindow(), lockMode_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(cursorVisible_ && !locked ? SDL_ENABLE : SDL_DISABLE);
}

void InputModule::setCursorImage(const std::string& image, Vec2 hotSpot) {
  // Remembered even when there is no window or the picture fails to load; in the latter case the
  // cursor on screen stays as it was.
  cursorImage_ = image;
  RenderModule* render = engine_.findModule<RenderModule>();
  if (!render || !render->window() || !render->window()->sdlWindow()) return;
  SDL_Cursor* cursor = nullptr;
  if (!image.empty()) {
    std::string error;
    const uint32_t id = render->textures().load(engine_.assets().resolve(image).string(), &error);
    const TextureImage* picture = render->textures().get(id);
    if (!picture) {
      engine_.log().write(LogLevel::Warning, "cursor '" + image + "': " + error);
      return;
    }
    // The surface only borrows the picture's pixels, so the picture must outlive it; the cursor
    // made from it has its own copy, and the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture->pixels.data()), picture->width, picture->height, 32, picture->width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (surface) {
      cursor = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
      SDL_FreeSurface(surface);
    }
  }
  // The new cursor is set before the old one is freed, so the one in use is never the one freed.
  // Without a new cursor, the system arrow is set and null is stored, so the destructor leaves
  // SDL's default alone.
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  if (sdlCursor_) SDL_FreeCursor(sdlCursor_);
  sdlCursor_ = cursor;
}

}  // namespace engine
