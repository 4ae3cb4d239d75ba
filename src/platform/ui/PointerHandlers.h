#pragma once
// What a UI component implements to hear the pointer. The event system finds, from the
// topmost raycast target under the pointer, the nearest object (itself or an ancestor) with
// a component implementing the interface, as a click on a button's label reaches the button.
#include "platform/core/Math.h"

namespace engine {

class GameObject;

/// One pointer (the mouse or a finger) at one moment. Positions are drawable pixels with the
/// origin at the top-left, y down, as the screen reports them.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};  // movement since the previous event of this pointer
  Vec2 pressPosition{0.0f};
  GameObject* pressed = nullptr;  // the object that took the press
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  /// Sent to the object that took the press, wherever the pointer is released.
  virtual void onPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  /// Press and release on the same object.
  virtual void onPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// Every move of a pointer that was pressed on this object, until it is released.
  virtual void onDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
