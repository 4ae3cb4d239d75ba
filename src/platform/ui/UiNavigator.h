#pragma once
#include <optional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class InputModule;
class UiModule;

/// Works every menu and panel without a pointer: "UiUp", "UiDown", "UiLeft", "UiRight" (the
/// D-pad, the arrow keys) and the left stick ("UiHorizontal", "UiVertical") move a focus between
/// the controls that can be clicked where they are shown, and "UiSubmit" (A, Enter, Space) clicks
/// the focused one, as a tap on its centre would. Left and right move a focused slider; a held
/// direction repeats. The focus appears with the first such press on the top-left control of the
/// panel on top, is drawn as a frame, goes when a pointer is used, and moves on to the panel on
/// top when its control is gone or covered.
class UiNavigator {
 public:
  explicit UiNavigator(UiModule& ui) : ui_(ui) {}

  /// Reads this frame's navigation input; runs after the pointers were delivered.
  void update(const InputModule& input, float unscaledTime);
  /// Play is on: the same keys and stick walk and jump, so the navigator keeps out (no focus,
  /// no frame) in the next frame. Gameplay calls it every frame of play.
  void holdForPlay() { heldForPlay_ = true; }
  void clearFocus() { focused_.reset(); }
  /// Puts the focus on `object` (a control), as if the D-pad had reached it.
  void setFocus(GameObject* object) { focused_.reset(object); }
  GameObject* focused() const;
  /// The drawable-pixel box of the focused control, where its frame goes.
  std::optional<std::pair<Vec2, Vec2>> focusBounds() const;

  /// The pointer id of the taps the navigator makes.
  static constexpr int kPadPointer = -2;
  /// Seconds a held direction waits before it repeats, and then between repeats.
  static constexpr float kRepeatDelay = 0.4f, kRepeatInterval = 0.16f;

 private:
  std::vector<GameObject*> candidates() const;
  std::optional<Vec2> centreOf(const GameObject& object) const;
  /// A tap at the control's centre would reach it.
  bool reachable(GameObject& object) const;
  /// Focuses the top-left control of the panel on top.
  void focusFirst(const std::vector<GameObject*>& all);
  void step(const Vec2& direction);
  void move(const Vec2& direction);
  void submit();
  /// Steps a focused slider by a tenth of its range; false when the focus is no slider.
  bool stepSlider(float sign);

  UiModule& ui_;
  Ref<GameObject> focused_;
  Vec2 heldDirection_{0.0f};
  float repeatAt_ = 0.0f;
  bool heldForPlay_ = false;
};

}  // namespace engine
