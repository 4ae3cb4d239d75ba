/*
 * Lets scene content show and hide advertising through named messages. Each handler hands a small
 * lambda to withAds, which looks up the live AdsManager at that moment and runs the lambda on it.
 * The component keeps no state of its own; the choice of network, the waiting and the throttling
 * all happen in the manager.
 */
#include "services/AdsControl.h"

#include "platform/ui/Toast.h"
#include "services/AdsManager.h"

namespace {
// Passed as the size of both adaptive banners, so top and bottom stay equal.
constexpr int kAdaptiveSize = 90;
constexpr float kLongToastSeconds = 3.5f;

// Drops the request silently when there is no live manager, so a button pressed before one exists
// does nothing.
template <class Call>
void withAds(Call call) {
  if (AdsManager* ads = AdsManager::Instance.get()) call(*ads);
}
}  // namespace

void AdsControl::reflect(engine::TypeBuilder<AdsControl>& t) {
  // Content binds to these strings, uneven capitals included; changing one breaks the scenes that
  // use it.
  t.message("ShowBannertop", &AdsControl::ShowBannertop)
      .message("HideBannerTop", &AdsControl::HideBannerTop)
      .message("showBannerBottom", &AdsControl::showBannerBottom)
      .message("HideBannerBottom", &AdsControl::HideBannerBottom)
      .message("ShowAdaptiveTop", &AdsControl::ShowAdaptiveTop)
      .message("HideAdaptiveTop", &AdsControl::HideAdaptiveTop)
      .message("ShowAdaptiveBottom", &AdsControl::ShowAdaptiveBottom)
      .message("HideAdaptiveBottom", &AdsControl::HideAdaptiveBottom)
      .message("ShowRectangle", &AdsControl::ShowRectangle)
      .message("HideRectangle", &AdsControl::HideRectangle)
      .message("ShowInterstitial", &AdsControl::ShowInterstitial)
      .message("showrewarded", &AdsControl::showrewarded);
}

void AdsControl::ShowBannertop() { withAds([](AdsManager& a) { a.ShowBannerTop(); }); }
void AdsControl::HideBannerTop() { withAds([](AdsManager& a) { a.HideBannerTop(); }); }
void AdsControl::showBannerBottom() { withAds([](AdsManager& a) { a.ShowBannerBottom(); }); }
void AdsControl::HideBannerBottom() { withAds([](AdsManager& a) { a.HideBannerBottom(); }); }
void AdsControl::ShowAdaptiveTop() { withAds([](AdsManager& a) { a.ShowAdaptiveBannerTop(kAdaptiveSize); }); }
void AdsControl::HideAdaptiveTop() { withAds([](AdsManager& a) { a.HideAdaptiveBannerTop(); }); }
void AdsControl::ShowAdaptiveBottom() { withAds([](AdsManager& a) { a.ShowAdaptiveBannerBottom(kAdaptiveSize); }); }
void AdsControl::HideAdaptiveBottom() { withAds([](AdsManager& a) { a.HideAdaptiveBannerBottom(); }); }
void AdsControl::ShowRectangle() { withAds([](AdsManager& a) { a.ShowRectangle(); }); }
void AdsControl::HideRectangle() { withAds([](AdsManager& a) { a.HideRectangle(); }); }
void AdsControl::ShowInterstitial() { withAds([](AdsManager& a) { a.Showinterstitial(); }); }

void AdsControl::showrewarded() {
  withAds([](AdsManager& a) {
    // Only completion has a callback here; the manager shows its own toast when no ad is
    // available.
    a.ShowRewarded([] { engine::Toast::show("Reward Added!", kLongToastSeconds); }, {}, {}, {});
  });
}

GF_REGISTER_COMPONENT(AdsControl, "AdsControl");
