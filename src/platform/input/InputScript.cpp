/*
 * Forwards each scripted control call to whichever InputModule is current at that moment, and
 * keeps no state of its own between calls.
 */
#include "platform/input/InputScript.h"

#include "platform/input/InputModule.h"

namespace engine::InputScript {

void hold(Name c) { InputModule::current().scriptHold(c); }
void release(Name c) { InputModule::current().scriptRelease(c); }
void press(Name c) { InputModule::current().scriptPress(c); }
void setAxis(Name c, float value) { InputModule::current().scriptAxis(c, value); }
// The braces fill PointerInput in its declared order (phase, id, position), so reordering those
// fields means changing all three touch calls; the finger number is passed on unchecked as the id.
void touchDown(int finger, const Vec2& p) {
  InputModule::current().scriptPointer({PointerInput::Phase::Down, finger, p});
}
void touchMove(int finger, const Vec2& p) {
  InputModule::current().scriptPointer({PointerInput::Phase::Move, finger, p});
}
void touchUp(int finger, const Vec2& p) { InputModule::current().scriptPointer({PointerInput::Phase::Up, finger, p}); }
void clear() { InputModule::current().scriptClear(); }

}  // namespace engine::InputScript
