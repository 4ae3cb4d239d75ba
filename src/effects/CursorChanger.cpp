/*
 * Sets the pointer image once, on awake, with the hot spot at (0, 0).
 */
#include "effects/CursorChanger.h"

#include "platform/input/Input.h"

void CursorChanger::reflect(engine::TypeBuilder<CursorChanger>& t) { t.field("cursor", &CursorChanger::cursor); }

void CursorChanger::awake() { engine::Cursor::setImage(cursor, {0.0f, 0.0f}); }

GF_REGISTER_COMPONENT(CursorChanger, "CursorChanger");
