#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// An on-screen stick: a finger pressed on its rect and dragged away from the centre of
/// `base` (the visible ring; the stick's own rect when unset) sets the two axes (-1..1,
/// reaching 1 at `radius` canvas units); `handle` follows the finger. With a base the stick's
/// rect is the area that catches the thumb, and a `floating` stick moves its base to where
/// the thumb lands, so that the press itself is the centre; a fixed one keeps it in place.
/// One finger at a time; letting go recentres and puts the base back.
class TouchJoystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 60.0f;
  Ref<RectTransform> handle;
  Ref<RectTransform> base;
  bool floating = false;

  static void reflect(TypeBuilder<TouchJoystick>& t);

  /// The stick's deflection now (x right, y up).
  Vec2 value() const { return value_; }

  void awake() override;
  void onDisable() override { release(); }
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void moveTo(const Vec2& screenPoint);
  void apply(const Vec2& v);
  void release();
  /// The screen centre of the base (or of the stick), where it is now.
  std::optional<Vec2> baseCentre() const;

  std::optional<int> finger_;
  Vec2 centre_{0.0f};     // screen point the deflection counts from, for the finger down
  Vec2 baseRest_{0.0f};   // the base's anchored position when no finger is down
  uint32_t source_ = 0;
  Vec2 value_{0.0f};
};

}  // namespace engine
