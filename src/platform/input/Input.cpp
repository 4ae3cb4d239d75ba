/*
 * Gives gameplay code plain functions for input and the cursor, each passing its call straight to
 * the current InputModule. The module is looked up anew on every call and nothing is stored here,
 * so a change of current module takes effect with the next call. Controls go by Name, keys by
 * text.
 */
#include "platform/input/Input.h"

namespace engine {

namespace Input {
bool getButton(Name c) { return InputModule::current().getButton(c); }
bool getButtonDown(Name c) { return InputModule::current().getButtonDown(c); }
bool getButtonUp(Name c) { return InputModule::current().getButtonUp(c); }
float getAxis(Name c) { return InputModule::current().getAxis(c); }
float getAxisRaw(Name c) { return InputModule::current().getAxisRaw(c); }
bool getKey(std::string_view k) { return InputModule::current().getKey(k); }
bool getKeyDown(std::string_view k) { return InputModule::current().getKeyDown(k); }
bool getKeyUp(std::string_view k) { return InputModule::current().getKeyUp(k); }
bool touchMode() { return InputModule::current().mouseEmulatesTouch(); }
}  // namespace Input

namespace Cursor {
void setLockState(CursorLockMode mode) { InputModule::current().setCursorLockMode(mode); }
CursorLockMode lockState() { return InputModule::current().cursorLockMode(); }
void setVisible(bool visible) { InputModule::current().setCursorVisible(visible); }
bool visible() { return InputModule::current().cursorVisible(); }
void setImage(const std::string& image, Vec2 hotSpot) { InputModule::current().setCursorImage(image, hotSpot); }
// Passes on the module's reference without making a copy here; copy the string to keep today's
// value.
const std::string& image() { return InputModule::current().cursorImage(); }
}  // namespace Cursor

}  // namespace engine
