#pragma once
#include "platform/core/Component.h"

/// Advertising buttons bound in scene data; each forwards to `AdsManager::Instance`.
class AdsControl : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<AdsControl>& t);

  void ShowBannertop();
  void HideBannerTop();
  void showBannerBottom();
  void HideBannerBottom();
  void ShowAdaptiveTop();
  void HideAdaptiveTop();
  void ShowAdaptiveBottom();
  void HideAdaptiveBottom();
  void ShowRectangle();
  void HideRectangle();
  void ShowInterstitial();
  /// A rewarded ad whose completion says "Reward Added!".
  void showrewarded();
};
