#pragma once
#include <functional>

#include "platform/core/Component.h"

/// The one advertising controller of the running app; it survives every scene load.
class AdsManager : public engine::Component {
 public:
  /// The single live controller (null until the start-up scene has created it).
  static engine::Ref<AdsManager> Instance;

  /// Asks for an interstitial at a break in play (restart, menu, next level).
  void Showinterstitial();
  /// Shows a rewarded advertisement; exactly one outcome action runs once it is known (or none).
  /// Until the ad networks are wired, the reward is granted at once.
  void ShowRewarded(std::function<void()> complete, std::function<void()> skiped, std::function<void()> clicked,
                    std::function<void()> unknown);

  static void reflect(engine::TypeBuilder<AdsManager>& t);
  void awake() override;
};
