#pragma once
// The scripted driver: tests and the autoplay player work the controls through it. Every
// call takes effect at the start of the next frame, like a device event.
#include "platform/core/Math.h"
#include "platform/core/Name.h"

namespace engine {

namespace InputScript {
/// Holds a button until release().
void hold(Name control);
void release(Name control);
/// Holds a button for one frame: down in the next frame, up in the one after.
void press(Name control);
/// Sets an axis (-1..1) until changed; 0 lets go.
void setAxis(Name control, float value);
/// Finger input for the UI and the touch controls; positions in drawable pixels, top-left
/// origin. `finger` ids start at 1.
void touchDown(int finger, const Vec2& position);
void touchMove(int finger, const Vec2& position);
void touchUp(int finger, const Vec2& position);
/// Lets go of everything the script holds.
void clear();
}  // namespace InputScript

}  // namespace engine
