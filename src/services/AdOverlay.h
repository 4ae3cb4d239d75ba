#pragma once
#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/services/HouseAdView.h"
#include "game_flow/UiText.h"

/// The advertising overlay kept by `AdsManager` (templates/services/ad_overlay.json): the
/// waiting panel, the house network's full-screen card with its countdown and close button,
/// and the five banner places.
class AdOverlay : public engine::Component, public engine::HouseAdView {
 public:
  engine::Ref<engine::GameObject> panelInter;
  engine::Ref<engine::GameObject> card;
  UiTextRef cardKind;
  UiTextRef cardTitle;
  UiTextRef cardBody;
  UiTextRef countdown;
  /// Banners by `BannerSlot`: Top, Bottom, AdaptiveTop, AdaptiveBottom, Rectangle.
  std::vector<engine::Ref<engine::GameObject>> banners;

  static void reflect(engine::TypeBuilder<AdOverlay>& t);
  void awake() override;

  void showWaitPanel(bool shown);
  bool waitPanelShown() const;
  bool cardShown() const;
  /// Nobody at the screen: the overlay lets every touch through to the game.
  void setPassThrough(bool passThrough);

  void showCard(const engine::HouseAdCard& card, bool rewarded, std::function<void()> closeTapped) override;
  void setCountdown(float secondsLeft) override;
  void hideCard() override;
  void showBanner(engine::BannerSlot slot, const engine::HouseAdCard& card, int height) override;
  void hideBanner(engine::BannerSlot slot) override;
  /// The card's close button (bound in content).
  void CloseCard();

 private:
  engine::GameObject* banner(engine::BannerSlot slot) const;
  std::function<void()> closeTapped_;
  bool rewarded_ = false;
};
