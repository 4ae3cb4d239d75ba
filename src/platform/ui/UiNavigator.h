#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class DrawList2D;
class InputModule;
class UiModule;

/// Works every menu and panel without a pointer: the pad's D-pad ("UiUp", "UiDown", "UiLeft",
/// "UiRight") moves a focus between the controls that can be clicked where they are shown, and
/// "UiSubmit" (A) clicks the focused one, as a tap on its centre would. Left and right move a
/// focused slider. The focus appears with the first D-pad press, is drawn as a frame, and goes
/// when a pointer is used or its control disappears.
class UiNavigator {
 public:
  explicit UiNavigator(UiModule& ui) : ui_(ui) {}

  /// Reads this frame's navigation presses; runs after the pointers were delivered.
  void update(const InputModule& input);
  void clearFocus() { focused_.reset(); }
  /// Puts the focus on `object` (a control), as if the D-pad had reached it.
  void setFocus(GameObject* object) { focused_.reset(object); }
  GameObject* focused() const;
  /// The frame around the focused control.
  void drawFocus(DrawList2D& out) const;

  /// The pointer id of the taps the navigator makes.
  static constexpr int kPadPointer = -2;

 private:
  std::vector<GameObject*> candidates() const;
  std::optional<Vec2> centreOf(const GameObject& object) const;
  void move(const Vec2& direction);
  void submit();
  /// Steps a focused slider by a tenth of its range; false when the focus is no slider.
  bool stepSlider(float sign);

  UiModule& ui_;
  Ref<GameObject> focused_;
};

}  // namespace engine
