#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// Eases a panel in each time it is shown: its drawing fades up from transparent and rises
/// by `rise` canvas units over `seconds` of real time. Only the drawing moves: the panel takes
/// taps where it stands from its first frame, so input and tests never wait for it.
class PanelTransition : public Component {
 public:
  float seconds = 0.18f;
  float rise = 16.0f;

  static void reflect(TypeBuilder<PanelTransition>& t);
  void onEnable() override;

  /// 0 just shown, 1 settled; eased out.
  float progress(float unscaledNow) const;
  /// Where the drawing stands now relative to its rect, in canvas units (y up).
  Vec2 offset(float unscaledNow) const { return {0.0f, -(1.0f - progress(unscaledNow)) * rise}; }

 private:
  float shownAt_ = -1e9f;
};

}  // namespace engine
