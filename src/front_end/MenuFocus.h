#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// Keyboard and gamepad focus for the menu: the arrows (or the left stick) move a frame to the
/// nearest usable button in that direction, Enter (or Space, or the pad's A) presses it. The
/// frame appears with the first such key, so mouse and touch players never see it; when a press
/// changes the panel, the focus moves on to the new panel's top-left button.
class MenuFocus : public engine::Component {
 public:
  /// The frame drawn around the focused button: a child of a full-screen object of the canvas.
  engine::Ref<engine::GameObject> highlight;
  /// Canvas units the frame stands out around the button.
  float margin = 6.0f;
  /// Seconds a held direction waits before it repeats.
  float repeatDelay = 0.4f;

  /// The object with the focus, or null.
  engine::GameObject* focused() const { return focused_.get(); }
  /// Moves the focus one step in `direction` (screen pixels, y down); focuses the top-left
  /// button first when nothing has the focus.
  void move(const engine::Vec2& direction);
  /// Presses the focused button.
  void submit();

  static void reflect(engine::TypeBuilder<MenuFocus>& t);
  void update() override;
  void lateUpdate() override;

 private:
  engine::Vec2 heldDirection() const;

  engine::Ref<engine::GameObject> focused_;
  engine::Vec2 lastDirection_{0.0f};
  bool usingKeys_ = false;
  float repeatAt_ = 0.0f;
};
