#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdNetwork.h"

class AdOverlay;

/// The one advertising controller of the running app; it survives every scene load. It wraps
/// the primary network (app-open, banners, interstitial, rewarded) and the fallback network
/// (interstitial and rewarded placements, used when the primary has nothing loaded). Waits run
/// in real time, so the flows also work on panels that stop play.
class AdsManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  /// The single live controller (null until the start-up scene has created it).
  static engine::Ref<AdsManager> Instance;
  /// Minimum gap between interstitial attempts, seconds of game time: play, not the end panels
  /// and the pause, which stop game time. Three minutes keep a NEXT and a HOME to one ad.
  static constexpr float ad_delay = 180.0f;

  // Settings; empty identifiers are taken from content/services.json.
  std::string AppOpenId, BannerTopId, BannerBottomId, InterstitialId, RewardedId, AdNetworkGameId;
  bool TestMode = false;
  /// The overlay template (waiting panel, house cards, banner places).
  engine::Ref<engine::GameObject> overlay;

  float delayTime = 0.0f;
  std::string INTER_PLACEMENT, REWARDED_PLACEMENT;
  int appopenCount = 0;
  /// Outcome of the primary rewarded ad: -1 idle, 0 requested, 2 reward earned.
  int Reward_Result = -1;

  /// Asks for an interstitial at a break in play (restart, menu, next level): the first of a
  /// run shows the app-open ad, later ones at most one per `ad_delay` seconds after the last
  /// ad of either kind.
  void Showinterstitial();
  /// Shows a rewarded ad. `complete` runs 0.5 s after an ad watched to the end; a fallback ad
  /// closed early runs `skiped`, one that failed `unknown`; a primary ad closed early runs none.
  /// When no ad can be shown at all (ads off, offline, nothing loaded) a toast says so and
  /// `unknown` runs at once. A new request replaces the callbacks of a pending one; one made
  /// while an ad is on screen is ignored.
  void ShowRewarded(Callback complete, Callback skiped, Callback clicked, Callback unknown);
  /// True when a rewarded request would show an ad now: buttons may grey themselves out.
  bool RewardedAvailable() const;

  void ShowBannerTop();
  void ShowBannerBottom();
  void ShowAdaptiveBannerTop(int size);
  void ShowAdaptiveBannerBottom(int size);
  void ShowRectangle();
  void HideBannerTop();
  void HideBannerBottom();
  void HideAdaptiveBannerTop();
  void HideAdaptiveBannerBottom();
  void HideRectangle();
  void HideAllBanners();

  /// Replaces the networks before the controller is first enabled (tests); null keeps one off.
  void useNetworks(std::unique_ptr<engine::AdNetwork> primary, std::unique_ptr<engine::AdNetwork> fallback);
  engine::AdNetwork* primaryNetwork() const { return primary_.get(); }
  engine::AdNetwork* fallbackNetwork() const { return fallback_.get(); }
  AdOverlay* overlayView() const { return view_; }
  bool waitingPanelShown() const;

  static void reflect(engine::TypeBuilder<AdsManager>& t);
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void chooseIdentifiers();
  void createHouseNetworks();
  void initialiseNetworks();
  void initialiseFallback();
  void openWaitingPanel(int choice);
  void showChoice(int choice);
  void hideWaitingPanel();
  void showAppOpen();
  void onPrimaryRewardedClosed(engine::AdShowResult result);
  void onFallbackRewardedClosed(engine::AdShowResult result);
  void runAfter(float seconds, Callback action);
  bool adsUsable() const;
  /// A full-screen ad stops play under it, as a phone's ad activity would; nobody at the
  /// screen (headless) lets it run.
  void holdPlayWhileCardShows();
  void sayUnavailable(const Callback& unknown);

  AdOverlay* view_ = nullptr;
  std::unique_ptr<engine::AdNetwork> primary_, fallback_;
  bool networksInjected_ = false;
  bool enabledOnce_ = false;
  Callback _Complted, _Skipped, _Clicked, _Unknown;
  /// Real-time delayed actions of the controller (panel steps, reward delivery, loads).
  struct Delayed {
    float at;
    Callback action;
  };
  std::vector<Delayed> delayed_;
  std::optional<float> panelHideAt_;
  /// The time scale to give back when the card goes (set while play is held).
  std::optional<float> heldScale_;
};
